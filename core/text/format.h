#pragma once

#include "core/text/strings.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>

// printf-style formatting that knows the types of its arguments, so that a format from a data file can do no harm.
// %s is a wide text; d i u o x X c take an integer and f e E g G a real. A format does not fit when it asks for
// another kind of argument, for more arguments than there are, or for anything else (%n, %p, a "*").

/// One argument with its kind.
struct FormatArgument
{
    enum class Kind
    {
        Integer,
        Real,
        Text
    };

    template <std::integral Integer>
    FormatArgument(Integer value) : kind{Kind::Integer}, integer{static_cast<int64_t>(value)}, is64Bit{sizeof value > 4}
    {}
    FormatArgument(double value) : kind{Kind::Real}, real{value} {}
    FormatArgument(const wchar_t* value) : kind{Kind::Text}, text{strView(value)} {}
    FormatArgument(std::wstring_view value) : kind{Kind::Text}, text{value} {}

    Kind kind;
    int64_t integer = 0;
    bool is64Bit = false;
    double real = 0;
    std::wstring_view text;
};

bool strFormatArguments(TextBuffer out, const wchar_t* format, std::span<const FormatArgument> arguments);
std::wstring strFormatArguments(const wchar_t* format, std::span<const FormatArgument> arguments);

/// Formats into `out`, cut to its size, without allocating. A format that does not fit gives false and an empty text.
template <typename... Arguments>
bool strFormatTo(TextBuffer out, const wchar_t* format, const Arguments&... arguments)
{
    return strFormatArguments(out, format,
                              std::array<FormatArgument, sizeof...(arguments)>{FormatArgument(arguments)...});
}

/// The formatted text; empty when the format does not fit.
template <typename... Arguments>
std::wstring strFormat(const wchar_t* format, const Arguments&... arguments)
{
    return strFormatArguments(format, std::array<FormatArgument, sizeof...(arguments)>{FormatArgument(arguments)...});
}

/// Whether `format` fits arguments of these types, as in `strFormatFits<int, const wchar_t*>(format)`.
template <typename... Arguments>
bool strFormatFits(const wchar_t* format)
{
    return strFormatTo({}, format, Arguments{}...);
}
