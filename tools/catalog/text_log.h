#pragma once

#include "core/platform/unique_handle.h"
#include "core/text/format.h"

#include <cstdio>

/// A UTF-16 text file that tells what a run did. One that could not be opened takes lines and drops them.
class TextLog
{
public:
    enum class Mode
    {
        Replace,
        Append
    };

    TextLog(const wchar_t* path, Mode mode);

    template <typename... Arguments>
    void print(const wchar_t* format, const Arguments&... arguments)
    {
        write(strFormat(format, arguments...));
    }

    /// Whether the file is open and has taken every line.
    bool flush();

private:
    void write(const std::wstring& text);

    UniqueResource<FILE*, std::fclose> m_File;
};
