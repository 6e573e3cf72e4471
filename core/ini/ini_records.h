#pragma once

#include "core/containers/list.h"
#include "core/text/format.h"

#include <memory>
#include <string>

// What an `iniFileClass` is made of. The records own no text: names and values point into their file's memory.

/// Room for a name or an ordinary value.
using IniText = FixedText<260>;

/// A section or key name with a number or a prefix in it: `iniName(L"Pilot%03d", number)`.
template <typename... Arguments>
IniText iniName(const wchar_t* pattern, const Arguments&... arguments)
{
    IniText name;
    strFormatTo(name, pattern, arguments...);
    return name;
}

enum class IniType : int32_t
{
    Text,
    Integer,
    Float
};

/// One value in all three forms, so that any getter can answer.
struct IniValue
{
    static IniValue fromText(const wchar_t* text);
    static IniValue fromInteger(int value);
    static IniValue fromFloat(float value);
    /// For a text that stands for a number without being its decimal form, such as "TRUE".
    static IniValue fromSpelling(const wchar_t* text, int64_t value);

    /// A value given as a number has no text of its own and is written into `digits`.
    const wchar_t* asText(TextBuffer digits) const;

    IniType givenAs = IniType::Text;
    const wchar_t* text = nullptr; ///< null or empty for an empty value
    int32_t integer = 0;
    float real = 0;
};

struct iniKeyRecord : memObject
{
    iniKeyRecord(const wchar_t* keyName, const IniValue& keyValue) : name{keyName} { iniSetValue(keyValue); }

    /// Trims the name in place.
    void iniSetName(wchar_t* newName) { name = strTrim(newName); }
    void iniSetValue(const IniValue& newValue);
    /// Also makes text the form in which the key is saved.
    wchar_t* iniGetText(TextBuffer out);
    void iniWriteLine(std::wstring& out) const;

    const wchar_t* name;
    /// The form in which the key is saved: the one it was last read or written in.
    IniType type = IniType::Text;
    IniValue value;
};

/// Named records in file order. Names compare without case, and every search by name moves the cursor.
template <typename Record>
class IniRecordList : public lstList<std::unique_ptr<Record>>
{
public:
    Record* find(const wchar_t* name) { return this->lstFindRecordByName(name) ? current() : nullptr; }
    Record* current() { return this->lstHasCursor() ? this->lstGetCurrent().get() : nullptr; }
    int currentIndex() const { return this->lstHasCursor() ? this->lstGetCursorIndex() : -1; }

    /// The index of the first record: 0, or -1 when there is none.
    int first()
    {
        this->lstSeekIndex(0);
        return currentIndex();
    }

    void next()
    {
        if (this->lstHasCursor())
            this->lstSeekIndex(currentIndex() + 1);
    }

    /// Leaves `out` alone when there is no current record.
    void getCurrentName(TextBuffer out)
    {
        if (const Record* record = current())
            strCopy(out, record->name);
    }

    /// Null for a null record or when memory is short.
    Record* append(std::unique_ptr<Record> record)
    {
        return record && this->lstAppend(std::move(record)) ? current() : nullptr;
    }

    void remove(const wchar_t* name)
    {
        if (find(name))
            this->lstRemoveAtCursor();
    }

    /// How many of the names that `pattern` makes from 1, 2, 3 and so on exist, up to the first that does not.
    int countNumbered(const wchar_t* pattern)
    {
        int count = 0;
        for (IniText previous;; ++count) {
            const IniText name = iniName(pattern, count + 1);
            // A pattern that does not show its number would find one record for ever.
            if (name.view() == previous.view() || !find(name))
                return count;
            previous = name;
        }
    }
};

struct iniSectionRecord : memObject
{
    explicit iniSectionRecord(const wchar_t* sectionName) : name{sectionName} {}

    /// Adds a copy of the record at the end. False when its name is taken or memory is short.
    bool iniAddKey(const iniKeyRecord& key);
    void iniSectionClear() { keys.lstClear(); }
    void iniWriteLines(std::wstring& out) const;

    const wchar_t* name; ///< without the brackets
    IniRecordList<iniKeyRecord> keys;
};
