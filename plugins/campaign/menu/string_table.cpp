/*
 * Loads a named text table for the lifetime of an object and looks texts up in it, passing the
 * same stored name pointer to the text manager for loading, lookup and unloading.
 */
#include "plugins/campaign/menu/string_table.h"

#include "core/text/format.h"

StringTable::StringTable(txtITextManagerClass& texts, const wchar_t* name) : m_Texts{texts}, m_Name{name}
{
    m_Texts.txtLoadTable(m_Name);
}

StringTable::~StringTable()
{
    m_Texts.txtUnloadTable(m_Name);
}

MenuText StringTable::text(const wchar_t* key) const
{
    MenuText found;
    m_Texts.txtCopyString(m_Name, key, found.data(), found.capacity());
    return found;
}

MenuText StringTable::textWith(const wchar_t* key, const wchar_t* name) const
{
    MenuText formatted;
    // When the formatting fails, whatever was put into the buffer is dropped.
    return strFormatTo(formatted, text(key), name) ? formatted : MenuText{name};
}
