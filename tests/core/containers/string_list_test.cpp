/*
 * Checks a buffer that holds texts one after another, each with its terminator, and can be walked
 * like a container.
 */
#include "core/containers/string_list.h"

#include <gmock/gmock.h>

namespace {

TEST(StringList, RefusesATextThatDoesNotFitWhole)
{
    strListBuffer list{5};
    EXPECT_FALSE(list.strListAppend(L"123456"));
    EXPECT_TRUE(list.strListAppend(L"12345"));
    EXPECT_FALSE(list.strListAppend(L""));
    list.strListClear();
    // Size 5 has room for five characters and a terminator, so six characters are refused whole,
    // not cut.
    EXPECT_EQ(list.strListGetFree(), 6);
    list.strListFree();
    EXPECT_FALSE(list.strListAppend(L""));
}

TEST(StringList, WalksAppendedAndDirectlyWrittenTexts)
{
    strListBuffer list{20};
    list.strListAppend(L"one");
    list.strListAppend(L"");
    wchar_t* written = std::wcscpy(list.strListGetData(), L"two");
    // The 4 counts "two" and its terminator, written at the free end.
    list.strListSetEnd(4, true);

    EXPECT_THAT(std::vector<std::wstring>(list.begin(), list.end()), testing::ElementsAre(L"one", L"", L"two"));
    EXPECT_TRUE(list.strListFindPointer(written));
    EXPECT_STREQ(list.strListCurrent(), L"two");
    // Only the start of a text is found, and a failed search clears the current text.
    EXPECT_FALSE(list.strListFindPointer(written + 1));
    EXPECT_FALSE(list.strListHasCurrent());
}

} // namespace
