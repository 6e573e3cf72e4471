#include "core/ini/ini_parser.h"

#include "core/services/debug_output.h"

#include <algorithm>
#include <cwchar>

namespace {

/// Null when the section is dropped.
iniSectionRecord* openSection(wchar_t* line, IniRecordList<iniSectionRecord>& sections, const wchar_t* fileName)
{
    if (strView(line).ends_with(L']'))
        strSplitAt(std::wcsrchr(line, L']'));
    const wchar_t* name = line + 1;
    if (sections.find(name)) {
        dbgPrint(L"Deleting duplicate section %s from %s...", name, fileName);
        return nullptr;
    }
    iniSectionRecord* section = sections.append(std::make_unique<iniSectionRecord>(name));
    if (!section)
        dbgPrint(L"Unable to append section %s to the list, file %s!", name, fileName);
    return section;
}

void readKey(wchar_t* line, iniSectionRecord& section, const wchar_t* objectPath)
{
    wchar_t* value = strSplitAt(std::wcschr(line, L'='));
    if (!value)
        return;
    const iniKeyRecord key{strTrim(line), IniValue::fromText(*strTrim(value) ? value : nullptr)};
    if (!section.iniAddKey(key))
        dbgPrint(L"Deleting duplicate key %s from %s...", key.name, objectPath);
}

/// Null for any other line that starts with "#".
const wchar_t* includedName(wchar_t* line)
{
    constexpr std::wstring_view kDirective = L"#include ";
    if (!strCompareN(line, kDirective.data(), kDirective.size(), Case::Ignore))
        return nullptr;
    wchar_t* name = line + kDirective.size();
    const bool quoted = *name == L'"';
    if (quoted)
        ++name;
    strSplitAt(std::wcschr(name, quoted ? L'"' : L' '));
    return name;
}

} // namespace

std::vector<const wchar_t*> iniParse(std::span<wchar_t> text, IniRecordList<iniSectionRecord>& sections,
                                     const wchar_t* fileName, const wchar_t* objectPath)
{
    std::ranges::replace_if(
        text, [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L'\0');

    std::vector<const wchar_t*> includes;
    iniSectionRecord* section = nullptr;
    while (!text.empty()) {
        // Measured first, because trimming and splitting leave more terminators in the line.
        wchar_t* line = text.data();
        text = text.subspan(std::wcslen(line) + 1);

        strTrim(line);
        if (*line == L'[') {
            section = openSection(line, sections, fileName);
        } else if (*line == L'#') {
            section = nullptr;
            if (const wchar_t* name = includedName(line))
                includes.push_back(name);
        } else if (section && *line != L';') {
            readKey(line, *section, objectPath);
        }
    }
    return includes;
}
