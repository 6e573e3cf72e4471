#include "standin/run/library.h"

#include "core/platform/unique_handle.h"
#include "standin/run/settings.h"

#include <cstdio>

namespace standin {

namespace {

constexpr wchar_t kModuleName[] = L"STANDIN";

// Opened for each line, so that the lines of several libraries stay in order and a crash loses none.
void appendToTrace(const std::wstring& line)
{
    const UniqueResource<FILE*, std::fclose> file{_wfopen(setting(kTraceSetting), L"a, ccs=UTF-8")};
    if (file)
        std::fputws((line + L'\n').c_str(), file.get());
}

} // namespace

LibraryBinding::LibraryBinding(HMODULE module, intIInterfaceManagerClass* manager)
{
    PathBuffer path;
    GetModuleFileNameW(module, path.data(), path.capacity() - 1);
    m_FileName = pathFindFileName(path);

    appBindModule(kModuleName, manager);
    if (!setting(kTraceSetting).empty())
        g_Journal = appendToTrace;
    journal(L"load %s", m_FileName.c_str());
}

LibraryBinding::~LibraryBinding()
{
    journal(L"free %s", m_FileName.c_str());
    appUnbindModule(kModuleName);
}

} // namespace standin
