/*
 * Checks how far `arrPointerArray` grows, and where its cursor goes after a search or a removal.
 */
#include "core/containers/pointer_array.h"

#include <gtest/gtest.h>

namespace {

int pushUntilFull(arrPointerArray<const wchar_t>& array)
{
    while (array.arrPush(L"item")) {
    }
    return array.arrGetCount();
}

TEST(PointerArray, DoublesUpToItsLimitUnlessReserved)
{
    arrPointerArray<const wchar_t> array;
    EXPECT_EQ(pushUntilFull(array), 32768);

    array.arrFree();
    // This is refused, while a reservation of 2 is taken and then fixes the size: the third push
    // fails. A second reservation is refused while the first one stands.
    EXPECT_FALSE(array.arrReserve(65535));
    ASSERT_TRUE(array.arrReserve(2));
    EXPECT_EQ(pushUntilFull(array), 2);
    EXPECT_FALSE(array.arrReserve(1));
}

TEST(PointerArray, FindsAroundTheCursorAndClosesGaps)
{
    arrPointerArray<const wchar_t> array;
    for (const wchar_t* text : {L"one", L"two", L"three"})
        array.arrPush(text);

    ASSERT_TRUE(array.arrFindString(L"TWO"));
    // The cursor goes on to "three", and after the removal of that last item back to "one".
    array.arrRemoveAtCursor();
    EXPECT_STREQ(array.arrGetCurrent(), L"three");
    array.arrRemoveAtCursor();
    EXPECT_STREQ(array.arrGetCurrent(), L"one");
    EXPECT_FALSE(array.arrFindString(L"two"));
    EXPECT_EQ(array.arrGetCursorIndex(), -1);
}

} // namespace
