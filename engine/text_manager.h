#pragma once

/// The texts shown to the player, in string tables that are known by their file names. A `size` counts characters with
/// the terminator; the text is cut to it.
class txtITextManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"TXT";

    /// Each load is matched by one `txtUnloadTable`.
    virtual int txtLoadTable(const wchar_t* table) = 0;
    virtual void txtUnloadTable(const wchar_t* table) = 0;

    /// 1, or 0 and an empty text when the table or the key is missing.
    virtual int txtCopyString(const wchar_t* table, const wchar_t* key, wchar_t* text, int size) = 0;

    /// Numbers count from 1. The text lasts while the table is loaded; it is empty, never null, when there is none.
    virtual const wchar_t* txtGetStringByNumber(const wchar_t* table, int number) = 0;

    /// Joins the two names in the order of the player's language.
    virtual void txtComposePilotName(const wchar_t* lastName, const wchar_t* firstName, wchar_t* name, int size) = 0;

protected:
    ~txtITextManagerClass() = default;
};
