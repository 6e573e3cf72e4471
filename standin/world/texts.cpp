/*
 * Serves texts from tables held in memory, which are filled by `set` or read from an INI file at
 * the first load. Lookups go through `find`, which does not look at the load counts and never
 * reads a file.
 */
#include "standin/world/texts.h"

#include "core/ini/ini_file.h"
#include "core/platform/shielded.h"

namespace standin {

void TextManager::set(const std::wstring& table, const std::wstring& key, const std::wstring& text)
{
    tables[table][key] = text;
}

// The decimal key matches the one that `txtGetStringByNumber` builds, so number 7 is stored and
// found as "7".
void TextManager::set(const std::wstring& table, int number, const std::wstring& text)
{
    set(table, std::to_wstring(number), text);
}

int TextManager::txtLoadTable(const wchar_t* table)
{
    return shielded(false, [&] {
        countLoads(table, 1);
        // A table that is already there is not read, so texts from `set` are not overwritten by
        // the file.
        if (!tables.contains(table))
            readTable(table);
        return tables.contains(table);
    });
}

void TextManager::txtUnloadTable(const wchar_t* table)
{
    shielded([&] { countLoads(table, -1); });
}

int TextManager::txtCopyString(const wchar_t* table, const wchar_t* key, wchar_t* text, int size)
{
    const std::wstring* found = find(table, key);
    copyOut(found ? found->c_str() : L"", text, size);
    return found != nullptr;
}

const wchar_t* TextManager::txtGetStringByNumber(const wchar_t* table, int number)
{
    const std::wstring* found = find(table, iniName(L"%d", number));
    return found ? found->c_str() : L"";
}

void TextManager::txtComposePilotName(const wchar_t* lastName, const wchar_t* firstName, wchar_t* name, int size)
{
    shielded([&] { copyOut(strTrimmed(strFormat(L"%s %s", firstName, lastName)), name, size); });
}

void TextManager::readTable(const wchar_t* table)
{
    PathBuffer path;
    pathCombine(folder.c_str(), table, path);
    const iniFileClass file{path};
    for (const auto& section : file.iniGetSections()) {
        // The table comes into being with its first key. A file without keys in this section
        // therefore leaves no table, so the load answers 0 and the next load reads again.
        if (strCompare(section->name, L"Strings", Case::Ignore)) {
            for (const auto& key : section->keys)
                tables[table][key->name] = strView(key->value.text);
        }
    }
}

void TextManager::countLoads(const wchar_t* table, int change)
{
    // An unload without a load leaves -1, which stays in the map and shows the imbalance.
    if ((loadCounts[table] += change) == 0)
        loadCounts.erase(table);
}

const std::wstring* TextManager::find(const wchar_t* table, const wchar_t* key) const
{
    const auto texts = tables.find(strView(table));
    if (texts == tables.end())
        return nullptr;
    const auto text = texts->second.find(strView(key));
    return text == texts->second.end() ? nullptr : &text->second;
}

} // namespace standin
