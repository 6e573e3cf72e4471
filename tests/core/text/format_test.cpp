#include "core/services/debug_output.h"
#include "core/text/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Unlike the formatter, the diagnostics take their arguments as a printf-style function would, so a text must come as
// a C string.
static_assert(dbgArgument<const wchar_t*> && dbgArgument<wchar_t*> && dbgArgument<int> && dbgArgument<float>);
static_assert(!dbgArgument<std::wstring_view> && !dbgArgument<std::wstring> && !dbgArgument<FixedText<8>>);

template <typename Value>
void expectLikePrintf(std::initializer_list<std::string> formats, std::initializer_list<Value> values)
{
    for (const std::string& format : formats) {
        for (Value value : values) {
            char expected[400];
            std::snprintf(expected, sizeof expected, format.c_str(), value);
            EXPECT_EQ(strFormat(std::wstring(format.begin(), format.end()).c_str(), value),
                      std::wstring(expected, expected + std::strlen(expected)))
                << format;
        }
    }
}

TEST(Format, NumbersComeOutAsFromPrintf)
{
    expectLikePrintf(
        {"%d", "%5d", "%-5d|", "%03d", "%+04i", "% d", "%.3d", "%6.3d", "%.0d", "%u", "%#x", "%08X", "%#o", "%ld%%"},
        {0, 7, -42, 123456, INT_MIN});
    expectLikePrintf({"%f", "%.0f", "%#.0f", "%03.0f", "%+8.2f", "%-8.1f|", "%e", "%.2E", "%g", "%.3G"},
                     {0.0, 0.26, -3.14159, 359.9, 1e-7, 1e15});
}

TEST(Format, TextsAreWideAndOutputIsCut)
{
    const std::wstring name = L"\u00C9cho";
    EXPECT_EQ(strFormat(L"%s|%6s|%-3.2ls|%c", name, L"ab", FixedText<8>{L"xyz"}, L'\u0416'),
              L"\u00C9cho|    ab|xy |\u0416");

    wchar_t small[5];
    EXPECT_TRUE(strFormatTo(small, L"%d-%d", 123, 456));
    EXPECT_STREQ(small, L"123-");
}

TEST(Format, AFormatThatDoesNotFitItsArgumentsWritesNothing)
{
    for (const wchar_t* format : {L"%s", L"%n", L"%p", L"%f", L"%d %d", L"%*d", L"ends in %", L"%99999999999d"}) {
        wchar_t text[16] = L"old";
        EXPECT_FALSE(strFormatTo(text, format, 1));
        EXPECT_STREQ(text, L"");
    }
    EXPECT_FALSE(strFormatFits<float>(L"%d"));
    EXPECT_TRUE((strFormatFits<float, const wchar_t*>(L"%.1f")));
    EXPECT_EQ(strFormat(L"%.512f", 1.7e308).size(), 309u + 1 + 512);
}

} // namespace
