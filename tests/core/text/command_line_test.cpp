#include "core/text/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ASwitchRunsUntrimmedToTheNextPrefix)
{
    const cmdLineClass line{L"-folder:\"Saved\" -mods:D:\\My-Mods -n: 12 -x:1.5", L"-"};
    wchar_t value[32];
    ASSERT_TRUE(line.cmdGetValue(L"folder", value));
    EXPECT_STREQ(value, L" Saved  ");
    ASSERT_TRUE(line.cmdGetValue(L"mods:", value));
    EXPECT_STREQ(value, L"D:\\My");
    EXPECT_FALSE(line.cmdGetValue(L"Folder", value));
    EXPECT_FALSE(line.cmdGetValue(L"fold", value));
    EXPECT_EQ(line.cmdGetInt(L"n", 7), 12);
    EXPECT_EQ(line.cmdGetInt(L"missing", 7), 7);
    EXPECT_EQ(line.cmdGetFloat(L"x", 0), 1.5f);
}

TEST(CommandLine, TokensAreCountedAcrossRunsOfBlanks)
{
    const wchar_t* arguments[] = {L"program", L"a ", L"\"b\"", L"42"};
    const auto line = cmdLineClass::cmdLineClassFromArgs(4, arguments);
    wchar_t token[32];
    ASSERT_TRUE(line.cmdGetToken(1, token));
    EXPECT_STREQ(token, L"\"b\"");
    EXPECT_FALSE(line.cmdGetToken(3, token));
    EXPECT_EQ(line.cmdGetTokenInt(2, 0), 42);
    EXPECT_EQ(line.cmdGetTokenFloat(-1, 2.5f), 2.5f);
    EXPECT_EQ(line.cmdFindToken(L"A"), 0);
    EXPECT_EQ(line.cmdFindToken(L"program"), -1);
}

} // namespace
