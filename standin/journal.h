#pragma once

#include "core/platform/shielded.h"
#include "core/text/format.h"

#include <functional>

namespace standin {

/// When set, hears of every call with which the game program starts, sets up and stops an engine module, and of
/// what a scripted run comes to, as a line such as "objSetDirectories C:\Game\Objects|D:\Mods\Objects". Each module has
/// its own.
inline std::function<void(const std::wstring& line)> g_Journal;

template <typename... Arguments>
void journal(const wchar_t* format, const Arguments&... arguments)
{
    if (g_Journal)
        shielded([&] { g_Journal(strFormat(format, arguments...)); });
}

} // namespace standin
