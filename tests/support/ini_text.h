#pragma once

#include "core/ini/ini_file.h"
#include "tests/support/files.h"

/// Writes "test.ini" with these bytes and reads it.
inline iniFileClass iniFrom(std::string_view bytes, const IniSettings& settings = {})
{
    writeFile("test.ini", bytes);
    return iniFileClass{L"test.ini", settings};
}

/// What the object would save, on one line: "[Section] key=value key=value [Next]".
inline std::wstring iniSummary(const iniFileClass& ini)
{
    std::wstring lines;
    for (const auto& section : ini.iniGetSections())
        section->iniWriteLines(lines);

    std::wstring summary;
    for (size_t start = 0, end = 0; (end = lines.find(L"\r\n", start)) != lines.npos; start = end + 2) {
        if (end > start)
            summary += (summary.empty() ? L"" : L" ") + lines.substr(start, end - start);
    }
    return summary;
}
