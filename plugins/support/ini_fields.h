#pragma once

#include "core/ini/ini_file.h"
#include "core/text/numbers.h"

#include <algorithm>

/// An INI value as a row of numbers. There is always one field more than there are separators, and a field that is not
/// there reads as 0.
class IniFields
{
public:
    IniFields(iniFileClass& ini, const wchar_t* section, const wchar_t* key, wchar_t separator = L',')
        : m_Text{ini.iniGetString(section, key)}, m_Separator{separator}
    {}

    bool empty() const { return m_Text.empty(); }
    int count() const { return 1 + static_cast<int>(std::ranges::count(m_Text.view(), m_Separator)); }

    int intAt(int index) const { return strParseInt(field(index)); }
    float floatAt(int index) const { return strParseFloat(field(index)); }
    double doubleAt(int index) const { return strParseDouble(field(index)); }

    /// The field after the one at `field`, or null. No number runs past a separator, so fields need no terminators.
    static const wchar_t* next(const wchar_t* field, wchar_t separator)
    {
        const wchar_t* end = std::wcschr(field, separator);
        return end ? end + 1 : nullptr;
    }

private:
    const wchar_t* field(int index) const
    {
        const wchar_t* start = m_Text;
        for (; start && index > 0; --index)
            start = next(start, m_Separator);
        return start;
    }

    IniText m_Text;
    wchar_t m_Separator;
};
