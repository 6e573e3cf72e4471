#pragma once

#include "core/text/strings.h"
#include "engine/layout.h"
#include "engine/text_manager.h"

/// Room for any text that a menu shows or stores.
using MenuText = FixedText<kRecordTextLength>;

/// Keeps a table of the text manager loaded while it lives. A text that is missing is empty.
class StringTable
{
public:
    /// Both arguments must outlive the table.
    StringTable(txtITextManagerClass& texts, const wchar_t* name);
    ~StringTable();
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    MenuText text(const wchar_t* key) const;
    /// The text as a format for one name. Where it is no such format, the name stands alone.
    MenuText textWith(const wchar_t* key, const wchar_t* name) const;

private:
    txtITextManagerClass& m_Texts;
    const wchar_t* m_Name;
};
