#include "core/text/code_page.h"
#include "core/text/strings.h"
#include "core/text/tokenizer.h"

#include <gtest/gtest.h>

namespace {

TEST(Strings, CopiesAndAppendsAreCutAndTerminated)
{
    wchar_t buffer[6];
    EXPECT_STREQ(strCopy(buffer, L"abcdefgh"), L"abcde");
    EXPECT_STREQ(strCopy(buffer, buffer + 2), L"cde");
    EXPECT_STREQ(strAppend(buffer, L"1234"), L"cde12");
    EXPECT_STREQ(strAppend(buffer, L"x"), L"cde12");
    EXPECT_STREQ(strCopy(buffer, nullptr), L"");
    EXPECT_EQ(strCopy({}, L"abc"), nullptr);
}

TEST(Strings, ComparingWithoutCaseFoldsOnlyAToZ)
{
    EXPECT_TRUE(strCompare(L"", nullptr, Case::Match));
    EXPECT_FALSE(strCompare(L"a", nullptr, Case::Ignore));
    EXPECT_TRUE(strCompare(L"abc", L"ABC", Case::Ignore));
    EXPECT_FALSE(strCompare(L"abc", L"ABC", Case::Match));
    EXPECT_FALSE(strCompare(L"\u00E9", L"\u00C9", Case::Ignore));
    EXPECT_TRUE(strCompareN(L"abX", L"ABy", 2, Case::Ignore));
    EXPECT_FALSE(strCompareN(L"ab", L"abc", 3, Case::Ignore));
}

TEST(Strings, CaseChangesCoverTheLatin1Letters)
{
    wchar_t text[] = L"az{\u00E0\u00F7\u00FD\u00FE\u00D7";
    EXPECT_STREQ(strToUpper(text), L"AZ{\u00C0\u00F7\u00DD\u00FE\u00D7");
    EXPECT_STREQ(strToLower(text), L"az{\u00E0\u00F7\u00FD\u00FE\u00D7");
}

TEST(Strings, TrimmingKeepsInnerWhiteSpace)
{
    wchar_t text[] = L" \t a b\r\n", blank[] = L"  ";
    EXPECT_EQ(strTrimmed(text), L"a b");
    EXPECT_STREQ(strTrim(text), L"a b");
    EXPECT_STREQ(strTrimRight(blank), L"");
}

TEST(CodePage, CarriesAccentsAndZerosBothWays)
{
    const std::wstring wide{L"caf\u00E9\0!", 6};
    EXPECT_EQ(strToAnsi(wide), std::string("caf\xE9\0!", 6));
    EXPECT_EQ(strFromAnsi(strToAnsi(wide)), wide);
    EXPECT_EQ(strFromAnsi(""), L"");
}

TEST(Tokenizer, KnowsWhereLinesEndAndSkipsThem)
{
    wchar_t text[] = L",A,,B\r\nC,skipped\r\nD";
    tokTokenizer tokenizer;
    EXPECT_STREQ(tokenizer.tokNextToken(text, L",\r\n"), L"A");
    EXPECT_FALSE(tokenizer.tokAtLineEnd());
    EXPECT_STREQ(tokenizer.tokNextToken(), L"B");
    EXPECT_TRUE(tokenizer.tokAtLineEnd());
    EXPECT_STREQ(tokenizer.tokNextToken(), L"C");
    tokenizer.tokSkipLine();
    EXPECT_STREQ(tokenizer.tokNextToken(), L"D");
    EXPECT_EQ(tokenizer.tokNextToken(), nullptr);
}

} // namespace
