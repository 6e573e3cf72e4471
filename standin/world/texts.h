#pragma once

#include "engine/text_manager.h"
#include "standin/names.h"

namespace standin {

/// A table that code has not filled is read when it is loaded, from the INI file of its name in `folder` or a catalog:
/// the keys of its section [Strings]. A numbered text has its number as its key, as in "7=Radar mode %s". A table that
/// has been filled or read answers whether it is loaded or not.
class TextManager : public txtITextManagerClass
{
public:
    using Interface = txtITextManagerClass;

    NameMap<NameMap<std::wstring>> tables;
    std::wstring folder;
    /// Loads less unloads, by table. A table whose count is back at 0 is left out.
    NameMap<int> loadCounts;

    void set(const std::wstring& table, const std::wstring& key, const std::wstring& text);
    void set(const std::wstring& table, int number, const std::wstring& text);

    int txtLoadTable(const wchar_t* table) override;
    void txtUnloadTable(const wchar_t* table) override;
    int txtCopyString(const wchar_t* table, const wchar_t* key, wchar_t* text, int size) override;
    const wchar_t* txtGetStringByNumber(const wchar_t* table, int number) override;
    /// "First Last".
    void txtComposePilotName(const wchar_t* lastName, const wchar_t* firstName, wchar_t* name, int size) override;

private:
    void readTable(const wchar_t* table);
    void countLoads(const wchar_t* table, int change);
    const std::wstring* find(const wchar_t* table, const wchar_t* key) const;
};

} // namespace standin
