/*
 * Formats text printf-style from a list of arguments that carry their own kinds. Plain characters
 * go straight to the output, while a conversion is parsed, checked against the next argument and
 * then written as a padded field. The first conversion that does not fit stops the walk and fails
 * the whole call. The output counts characters even where it has no room, so the allocating
 * variant can measure with an empty buffer and then format again into a string of that length.
 */
#include "core/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <optional>

namespace {

using Kind = FormatArgument::Kind;

// Widths and precisions come from data files too.
constexpr int kLargestField = 512;
// The largest double has 309 digits before the point.
constexpr int kLongestNumber = kLargestField + 320;
// Differs from 0, since a precision of 0 is a request of its own, as in %.0f.
constexpr int kNoPrecision = -1;
constexpr int kDefaultRealPrecision = 6;

/// What follows a "%".
struct Conversion
{
    std::wstring_view flags;
    int width = 0;
    int precision = kNoPrecision;
    wchar_t type = 0;

    bool has(wchar_t flag) const { return flags.find(flag) != flags.npos; }
    bool isAnyOf(std::wstring_view types) const { return types.find(type) != types.npos; }
};

/// Writes what fits and counts everything.
class Output
{
public:
    explicit Output(TextBuffer buffer) : m_Buffer{buffer} {}

    size_t length() const { return m_Length; }

    void put(wchar_t c)
    {
        if (m_Length < m_Buffer.size())
            m_Buffer[m_Length] = c;
        ++m_Length;
    }

    void put(std::wstring_view text)
    {
        for (wchar_t c : text)
            put(c);
    }

    void repeat(wchar_t c, int count)
    {
        for (; count > 0; --count)
            put(c);
    }

private:
    TextBuffer m_Buffer;
    size_t m_Length = 0;
};

int parseCount(const wchar_t*& next)
{
    int count = 0;
    // Stops growing at 513, one past the limit, so a long row of digits cannot overflow and is
    // still refused later.
    for (; *next >= L'0' && *next <= L'9'; ++next)
        count = std::min(count * 10 + (*next - L'0'), kLargestField + 1);
    return count;
}

std::optional<Conversion> parseConversion(const wchar_t*& next)
{
    Conversion conversion;
    conversion.flags = {next, std::wcsspn(next, L"-+ 0#")};
    next += conversion.flags.size();
    conversion.width = parseCount(next);
    // A point without digits after it gives precision 0.
    if (*next == L'.')
        conversion.precision = parseCount(++next);
    // The argument knows its own size.
    next += strCompareN(next, L"I64", 3, Case::Match) ? 3 : std::wcsspn(next, L"hlw");

    // A text that ends in mid-conversion, as in %5, is refused before next could step past the
    // terminator.
    if (!*next || std::max(conversion.width, conversion.precision) > kLargestField)
        return std::nullopt;
    conversion.type = *next++;
    return conversion;
}

bool accepts(const Conversion& conversion, Kind kind)
{
    return conversion.isAnyOf(kind == Kind::Integer ? L"diuoxXc" : kind == Kind::Real ? L"feEgG" : L"s");
}

std::wstring_view signOf(const Conversion& conversion, bool negative)
{
    return negative ? L"-" : conversion.has(L'+') ? L"+" : conversion.has(L' ') ? L" " : L"";
}

void putField(Output& out, const Conversion& conversion, std::wstring_view prefix, int zeros, std::wstring_view body)
{
    // A body too long for the width makes this negative, which repeat writes as nothing; the body
    // itself is not cut.
    const int padding = conversion.width - static_cast<int>(prefix.size() + body.size()) - zeros;
    out.repeat(L' ', conversion.has(L'-') ? 0 : padding);
    out.put(prefix);
    // Zeros stand after the sign or base prefix: -5 with %04d becomes -005.
    out.repeat(L'0', zeros);
    out.put(body);
    out.repeat(L' ', conversion.has(L'-') ? padding : 0);
}

void putNumber(Output& out, const Conversion& conversion, std::wstring_view prefix, std::string_view digits,
               int leastDigits)
{
    const bool capitals = conversion.isAnyOf(L"XEG");
    wchar_t wide[kLongestNumber];
    std::ranges::transform(digits, wide, [&](char c) { return capitals && c >= 'a' ? c - 'a' + 'A' : c; });
    putField(out, conversion, prefix, std::max(0, leastDigits - static_cast<int>(digits.size())),
             {wide, digits.size()});
}

// The "0" flag asks for as many digits as fill the width.
int digitsToFill(const Conversion& conversion, std::wstring_view prefix)
{
    return conversion.has(L'0') && !conversion.has(L'-') ? conversion.width - static_cast<int>(prefix.size()) : 0;
}

void putInteger(Output& out, const Conversion& conversion, const FormatArgument& argument)
{
    const int base = conversion.isAnyOf(L"xX") ? 16 : conversion.type == L'o' ? 8 : 10;
    uint64_t magnitude = argument.integer;
    std::wstring_view prefix;
    if (conversion.isAnyOf(L"di")) {
        prefix = signOf(conversion, argument.integer < 0);
        // Negated as unsigned, which also works for the lowest int64_t, whose positive counterpart
        // does not fit the signed type.
        magnitude = argument.integer < 0 ? 0 - magnitude : magnitude;
    } else if (!argument.is64Bit) {
        // Undoes the sign extension to 64 bits, so an int of -1 prints as ffffffff with %x.
        magnitude &= UINT32_MAX;
    }
    if (conversion.has(L'#') && magnitude != 0 && base != 10)
        prefix = base == 8 ? L"0" : conversion.type == L'x' ? L"0x" : L"0X";

    // The longest case, 64 bits in octal, takes 22 digits.
    char digits[24];
    char* end = digits;
    if (magnitude != 0 || conversion.precision != 0)
        end = std::to_chars(digits, std::end(digits), magnitude, base).ptr;
    // A given precision sets the least number of digits and overrides the zero flag: 7 with %05.3d
    // gives two blanks and 007.
    putNumber(out, conversion, prefix, {digits, end},
              conversion.precision == kNoPrecision ? digitsToFill(conversion, prefix) : conversion.precision);
}

void putReal(Output& out, const Conversion& conversion, double value)
{
    const auto style = conversion.type == L'f'     ? std::chars_format::fixed
                       : conversion.isAnyOf(L"eE") ? std::chars_format::scientific
                                                   : std::chars_format::general;
    const int precision = conversion.precision == kNoPrecision ? kDefaultRealPrecision : conversion.precision;
    char digits[kLongestNumber];
    char* end = std::to_chars(digits, std::end(digits), std::fabs(value), style, precision).ptr;
    const bool finite = std::isfinite(value);
    if (finite && conversion.type == L'f' && precision == 0 && conversion.has(L'#'))
        *end++ = '.';

    // Taken from the sign bit, so -0.0 keeps its minus. Infinity and NaN are padded with blanks,
    // not zeros.
    const std::wstring_view sign = signOf(conversion, std::signbit(value));
    putNumber(out, conversion, sign, {digits, end}, finite ? digitsToFill(conversion, sign) : 0);
}

void putArgument(Output& out, const Conversion& conversion, const FormatArgument& argument)
{
    if (argument.kind == Kind::Text) {
        // A precision cuts the text: abcdef with %.3s gives abc.
        const size_t longest = conversion.precision == kNoPrecision ? argument.text.size() : conversion.precision;
        putField(out, conversion, {}, 0, argument.text.substr(0, longest));
    } else if (argument.kind == Kind::Real) {
        putReal(out, conversion, argument.real);
    } else if (conversion.type == L'c') {
        const auto character = static_cast<wchar_t>(argument.integer);
        putField(out, conversion, {}, 0, {&character, 1});
    } else {
        putInteger(out, conversion, argument);
    }
}

bool putFormat(Output& out, const wchar_t* next, std::span<const FormatArgument> arguments)
{
    while (!strIsEmpty(next)) {
        const wchar_t c = *next++;
        if (c != L'%') {
            out.put(c);
        } else if (*next == L'%') {
            out.put(*next++);
        } else {
            const auto conversion = parseConversion(next);
            // The list must be known to have an argument before front is read. Arguments left over
            // at the end are ignored.
            if (!conversion || arguments.empty() || !accepts(*conversion, arguments.front().kind))
                return false;
            putArgument(out, *conversion, arguments.front());
            arguments = arguments.subspan(1);
        }
    }
    return true;
}

} // namespace

bool strFormatArguments(TextBuffer buffer, const wchar_t* format, std::span<const FormatArgument> arguments)
{
    Output out{buffer};
    const bool fits = putFormat(out, format, arguments);
    // The terminator takes the last place when the text fills the buffer, and the first when the
    // format fails, which discards what was already written.
    if (!buffer.empty())
        buffer[fits ? std::min(out.length(), buffer.size() - 1) : 0] = L'\0';
    return fits;
}

std::wstring strFormatArguments(const wchar_t* format, std::span<const FormatArgument> arguments)
{
    Output measure{TextBuffer{}};
    if (!putFormat(measure, format, arguments))
        return {};
    std::wstring text(measure.length(), L'\0');
    // The string brings its own terminator, so the measured length is enough. The same format has
    // just passed, so this result needs no check.
    Output out{text};
    putFormat(out, format, arguments);
    return text;
}
