#include "core/ini/ini_file.h"

#include "core/services/debug_output.h"

#include <cwchar>

namespace {

bool isOneLine(std::wstring_view text)
{
    return text.find_first_of(L"\r\n") == std::wstring_view::npos;
}

/// Whether a line that starts with this name and "=" is read back as that key.
bool isKeyName(const wchar_t* name)
{
    const std::wstring_view trimmed = strTrimmed(strView(name));
    return !trimmed.empty() && !std::wcschr(L"[#;", trimmed.front()) && !std::wcschr(name, L'=') &&
           isOneLine(strView(name));
}

} // namespace

void iniFileClass::iniClear()
{
    m_Sections.lstClear();
    m_Text.strListClear();
}

iniSnapshot::iniSnapshot(const IniRecordList<iniSectionRecord>& sections, int usedText) : m_UsedText{usedText}
{
    for (const auto& section : sections) {
        iniSectionRecord* copy = m_Sections.append(std::make_unique<iniSectionRecord>(section->name));
        m_Whole = copy != nullptr;
        for (const auto& key : section->keys)
            m_Whole = m_Whole && copy->keys.append(std::make_unique<iniKeyRecord>(*key));
        if (!m_Whole)
            return;
    }
}

bool iniFileClass::iniRestore(iniSnapshot& snapshot)
{
    if (!snapshot)
        return false;
    // The snapshot takes the records of now, and frees them with itself.
    m_Sections.lstSwap(snapshot.m_Sections);
    snapshot.m_Whole = false;
    // Whatever was written after that moment belongs to none of the records put back.
    m_Text.strListSetEnd(snapshot.m_UsedText, false);
    return true;
}

int iniFileClass::iniGetInt(const wchar_t* section, const wchar_t* key, int fallback)
{
    if (iniKeyRecord* record = findKey(section, key)) {
        record->type = IniType::Integer;
        return record->value.integer;
    }
    if (m_WriteDefaults)
        iniSetInt(section, key, fallback);
    return fallback;
}

float iniFileClass::iniGetFloat(const wchar_t* section, const wchar_t* key, float fallback)
{
    if (iniKeyRecord* record = findKey(section, key)) {
        record->type = IniType::Float;
        return record->value.real;
    }
    if (m_WriteDefaults)
        iniSetFloat(section, key, fallback);
    return fallback;
}

bool iniFileClass::iniGetBool(const wchar_t* section, const wchar_t* key, bool fallback)
{
    bool value = fallback;
    if (iniKeyRecord* record = findKey(section, key)) {
        IniText text;
        record->iniGetText(text);
        if (strCompare(text, L"TRUE", Case::Ignore))
            return true;
        if (strCompare(text, L"FALSE", Case::Ignore))
            return false;
        record->type = IniType::Integer;
        value = record->value.integer != 0;
    }
    if (m_WriteDefaults)
        iniSetBool(section, key, value);
    return value;
}

uint32_t iniFileClass::iniGetHex(const wchar_t* section, const wchar_t* key, uint32_t fallback)
{
    if (iniKeyRecord* record = findKey(section, key)) {
        IniText text;
        wchar_t* end = nullptr;
        const uint32_t value = std::wcstoul(record->iniGetText(text), &end, 0);
        // A flag that was set has no digits, but it has a value.
        return end != text.data() ? value : record->value.integer;
    }
    if (m_WriteDefaults)
        iniSetHex(section, key, fallback);
    return fallback;
}

IniText iniFileClass::iniGetString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                                   TextCase textCase)
{
    IniText text;
    iniGetString(section, key, fallback, text, textCase);
    return text;
}

const wchar_t* iniFileClass::iniGetString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                                          TextBuffer out, TextCase textCase)
{
    iniKeyRecord* record = findKey(section, key);
    if (!out.data() || out.empty())
        return record ? record->name : nullptr;
    if (!record && !m_WriteDefaults)
        return strCopy(out, fallback);
    if (!record) {
        iniSetString(section, key, fallback);
        // As the value is kept, and as the saved file gives it back.
        return strCopy(out, strTrimmed(strView(fallback)));
    }
    wchar_t* text = record->iniGetText(out);
    return textCase == TextCase::Upper ? strToUpper(text) : textCase == TextCase::Lower ? strToLower(text) : text;
}

bool iniFileClass::iniSetInt(const wchar_t* section, const wchar_t* key, int value)
{
    return setValue(section, key, IniValue::fromInteger(value));
}

bool iniFileClass::iniSetFloat(const wchar_t* section, const wchar_t* key, float value)
{
    return setValue(section, key, IniValue::fromFloat(value));
}

bool iniFileClass::iniSetBool(const wchar_t* section, const wchar_t* key, bool value)
{
    const wchar_t* text = (value ? m_TrueText : m_FalseText).get();
    return text && setValue(section, key, IniValue::fromSpelling(text, value));
}

bool iniFileClass::iniSetHex(const wchar_t* section, const wchar_t* key, uint32_t value)
{
    FixedText<16> digits;
    strFormatTo(digits, L"0x%08lx", value);
    const wchar_t* text = storeText(digits.view());
    return text && setValue(section, key, IniValue::fromSpelling(text, value));
}

bool iniFileClass::iniSetString(const wchar_t* section, const wchar_t* key, const wchar_t* value)
{
    const wchar_t* text = storeValue(value);
    return text && setValue(section, key, IniValue::fromText(text));
}

bool iniFileClass::iniAddKeyRecord(const wchar_t* section, const iniKeyRecord* key)
{
    if (!key || findKey(section, key->name))
        return false;
    iniKeyRecord copy = *key;
    copy.value.text = storeValue(key->value.text);
    return copy.value.text && addKey(section, copy);
}

void iniFileClass::iniDeleteKey(const wchar_t* section, const wchar_t* key)
{
    if (iniSectionRecord* record = m_Sections.find(section))
        record->keys.remove(key);
}

bool iniFileClass::iniRenameSection(const wchar_t* newName, const wchar_t* oldName)
{
    // Of two sections with one name, the later would be lost when the saved file is read.
    const iniSectionRecord* namesake = m_Sections.find(newName);
    iniSectionRecord* record = m_Sections.find(oldName);
    if (!record || (namesake && namesake != record) || strIsEmpty(newName))
        return false;
    const wchar_t* name = storeText(strView(newName));
    if (name)
        record->name = name;
    return name != nullptr;
}

void iniFileClass::iniMoveSectionToFront(const wchar_t* section)
{
    if (m_Sections.find(section))
        m_Sections.lstMoveToFront();
}

int iniFileClass::iniCountNumberedKeys(const wchar_t* section, const wchar_t* pattern)
{
    iniSectionRecord* record = m_Sections.find(section);
    return record ? record->keys.countNumbered(pattern) : 0;
}

bool iniFileClass::iniSeekSection(int index)
{
    if (index < 0 || index >= iniGetSectionCount())
        return false;
    m_Sections.lstSeekIndex(index);
    return true;
}

int iniFileClass::iniGetKeyCount(const wchar_t* section)
{
    const iniSectionRecord* record = m_Sections.find(section);
    return record ? record->keys.lstGetCount() : 0;
}

int iniFileClass::iniFirstKey(const wchar_t* section)
{
    iniSectionRecord* record = m_Sections.find(section);
    return record ? record->keys.first() : 0;
}

void iniFileClass::iniNextKey(const wchar_t* section)
{
    if (iniSectionRecord* record = m_Sections.find(section))
        record->keys.next();
}

void iniFileClass::iniGetKeyName(const wchar_t* section, TextBuffer out)
{
    if (iniSectionRecord* record = m_Sections.find(section))
        record->keys.getCurrentName(out);
}

iniKeyRecord* iniFileClass::findKey(const wchar_t* section, const wchar_t* key)
{
    iniSectionRecord* record = m_Sections.find(section);
    return record ? record->keys.find(key) : nullptr;
}

// The value's text is this object's already.
bool iniFileClass::setValue(const wchar_t* section, const wchar_t* key, const IniValue& value)
{
    iniKeyRecord* record = findKey(section, key);
    if (!record)
        return addKey(section, {key, value});
    record->iniSetValue(value);
    return true;
}

// The key's name is still the caller's.
bool iniFileClass::addKey(const wchar_t* section, iniKeyRecord key)
{
    if (strIsEmpty(section) || !isKeyName(key.name))
        return false;
    if (!m_Text.strListAppend(key.name)) {
        dbgPrint(key.value.givenAs == IniType::Text ? L"Unable to append string key name %s to the buffer!"
                                                    : L"Unable to append string %s to the buffer!",
                 key.name);
        return false;
    }
    key.iniSetName(m_Text.strListCurrent());
    iniSectionRecord* record = findOrAddSection(section);
    return record && record->iniAddKey(key);
}

iniSectionRecord* iniFileClass::findOrAddSection(const wchar_t* name)
{
    if (iniSectionRecord* record = m_Sections.find(name))
        return record;
    const wchar_t* copy = storeText(strView(name));
    if (!copy)
        return nullptr;
    iniSectionRecord* record = m_Sections.append(std::make_unique<iniSectionRecord>(copy));
    if (!record)
        dbgPrint(L"Unable to append section %s to the list!", name);
    return record;
}

// A value read from a file has no white space at either end, so one that is set keeps none either: what the getters
// return then stays the same across a save and a reload.
const wchar_t* iniFileClass::storeValue(const wchar_t* text)
{
    return storeText(strTrimmed(strView(text)));
}

// This object's copy of the text; null when it is refused.
const wchar_t* iniFileClass::storeText(std::wstring_view text)
{
    if (text.empty())
        return m_EmptyText.get();
    if (!isOneLine(text))
        return nullptr;
    if (!m_Text.strListAppend(text)) {
        dbgPrint(L"Unable to append string %s to the buffer!", IniText{text}.c_str());
        return nullptr;
    }
    return m_Text.strListCurrent();
}
