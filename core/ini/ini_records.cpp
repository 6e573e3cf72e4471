#include "core/ini/ini_records.h"

#include "core/text/numbers.h"

namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";

// Holds the largest float with its six decimals.
using Digits = FixedText<64>;

const wchar_t* inForm(const IniValue& value, IniType form, TextBuffer digits)
{
    if (form == IniType::Text)
        return value.asText(digits);
    if (form == IniType::Integer)
        strFormatTo(digits, L"%d", value.integer);
    else
        strFormatTo(digits, L"%f", value.real);
    return digits.data();
}

} // namespace

IniValue IniValue::fromText(const wchar_t* text)
{
    return {IniType::Text, text, strParseInt(text), strParseFloat(text)};
}

IniValue IniValue::fromInteger(int value)
{
    return {IniType::Integer, nullptr, value, static_cast<float>(value)};
}

IniValue IniValue::fromFloat(float value)
{
    return {IniType::Float, nullptr, truncateTo<int32_t>(value), value};
}

IniValue IniValue::fromSpelling(const wchar_t* text, int64_t value)
{
    return {IniType::Text, text, static_cast<int32_t>(value), static_cast<float>(value)};
}

const wchar_t* IniValue::asText(TextBuffer digits) const
{
    return givenAs == IniType::Text ? text : inForm(*this, givenAs, digits);
}

void iniKeyRecord::iniSetValue(const IniValue& newValue)
{
    value = newValue;
    type = newValue.givenAs;
}

wchar_t* iniKeyRecord::iniGetText(TextBuffer out)
{
    type = IniType::Text;
    Digits digits;
    return strCopy(out, value.asText(digits));
}

void iniKeyRecord::iniWriteLine(std::wstring& out) const
{
    Digits digits;
    out += strFormat(L"%s=%s", name, inForm(value, type, digits));
    out += kLineEnd;
}

bool iniSectionRecord::iniAddKey(const iniKeyRecord& key)
{
    return !keys.find(key.name) && keys.append(std::make_unique<iniKeyRecord>(key));
}

void iniSectionRecord::iniWriteLines(std::wstring& out) const
{
    out += strFormat(L"[%s]", name);
    out += kLineEnd;
    for (const auto& key : keys)
        key->iniWriteLine(out);
    out += kLineEnd;
}
