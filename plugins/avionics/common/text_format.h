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

/// What a format key that is there but empty stands for: the HUD's symbols then print with their own format, while a
/// radar scope's target text prints nothing, since only a missing key gives it its own.
enum class avnEmptyFormat
{
    MeansFallback, ///< the symbol's own format, as if the key were not there
    MeansNoText,   ///< an empty text
};

/// A printf-style format from the data file. It is never used on a value that it does not fit.
class avnTextFormat
{
public:
    avnTextFormat() = default;
    explicit avnTextFormat(const avnSection& section, const wchar_t* key = L"TextFormat",
                           avnEmptyFormat empty = avnEmptyFormat::MeansFallback)
        : m_Format{section.has(key) ? std::optional{section.text(key)} : std::nullopt}, m_Empty{empty}
    {}

    /// Whether the section has the key, be its value empty, fitting or not.
    bool exists() const { return m_Format.has_value(); }

    /// False where the symbol's own format is to be used: without the key, with a format that does not fit the value,
    /// and with an empty one that means the fallback.
    template <typename Value>
    bool tryPrint(TextBuffer out, Value value) const
    {
        if (!m_Format || (m_Format->empty() && m_Empty == avnEmptyFormat::MeansFallback))
            return false;
        return avnFormatText(out, *m_Format, value);
    }

    /// Where `tryPrint` fails, prints with the symbol's own format.
    template <typename Value>
    void print(TextBuffer out, Value value, const wchar_t* fallback) const
    {
        if (!tryPrint(out, value))
            avnFormatText(out, fallback, value);
    }

private:
    std::optional<IniText> m_Format;
    avnEmptyFormat m_Empty = avnEmptyFormat::MeansFallback;
};
