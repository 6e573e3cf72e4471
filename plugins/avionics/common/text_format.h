#pragma once

#include "plugins/avionics/common/data_section.h"

/// Prints into `out`, cut to its size. A format that does not fit the values gives false and an empty text.
template <typename... Values>
bool avnFormatText(TextBuffer out, const wchar_t* format, const Values&... values)
{
    return strFormatTo(out, format, values...);
}

/// How a value is shown unless its symbol says otherwise.
inline constexpr const wchar_t* kWholeNumberFormat = L"%.0f";

/// A printf-style format from the data file. It is never used on a value that it does not fit.
class avnTextFormat
{
public:
    avnTextFormat() = default;
    explicit avnTextFormat(const avnSection& section, const wchar_t* key = L"TextFormat") : m_Format{section.text(key)}
    {}

    /// Whether the key had a value, be it a fitting one or not.
    bool isGiven() const { return !m_Format.empty(); }

    /// False when no format was given or it does not fit the value.
    template <typename Value>
    bool tryPrint(TextBuffer out, Value value) const
    {
        return isGiven() && avnFormatText(out, m_Format, value);
    }

    /// Where `tryPrint` fails, prints with the symbol's own format.
    template <typename Value>
    void print(TextBuffer out, Value value, const wchar_t* fallback) const
    {
        if (!tryPrint(out, value))
            avnFormatText(out, fallback, value);
    }

private:
    IniText m_Format;
};
