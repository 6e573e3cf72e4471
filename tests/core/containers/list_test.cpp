/*
 * Checks how the cursor of `lstList` moves when items are found, removed, moved or inserted. Most
 * tests start from 10, 20, 30, 20, where the repeated 20 shows which of two equal items a search
 * has reached.
 */
#include "core/containers/list.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class List : public testing::Test
{
protected:
    List()
    {
        for (int item : {10, 20, 30, 20})
            m_List.lstAppend(item);
    }

    std::vector<int> items() const { return {m_List.begin(), m_List.end()}; }

    lstList<int> m_List;
};

TEST_F(List, FindsFromTheCursorAndWrapsAround)
{
    // This must give the 20 at 3, not the one at 1. The search for 10 then has to wrap round to 0,
    // from where the nearest 20 is at 1.
    ASSERT_TRUE(m_List.lstFindByValue(20));
    EXPECT_EQ(m_List.lstGetCursorIndex(), 3);
    ASSERT_TRUE(m_List.lstFindByValue(10));
    EXPECT_EQ(m_List.lstGetCursorIndex(), 0);
    ASSERT_TRUE(m_List.lstFindByValue(20));
    EXPECT_EQ(m_List.lstGetCursorIndex(), 1);

    // A failed search clears the cursor, and a move without a cursor must leave the order alone.
    EXPECT_FALSE(m_List.lstFindByValue(99));
    EXPECT_EQ(m_List.lstGetCursorIndex(), -1);
    m_List.lstMoveToFront();
    EXPECT_THAT(items(), ElementsAre(10, 20, 30, 20));
}

TEST_F(List, RemovalMovesTheCursorOnOrBack)
{
    m_List.lstSeekIndex(1);
    // The list becomes 10, 30, 20 and the cursor goes on to 30. Removing the last item leaves
    // nothing to go on to, so the cursor steps back, again to 30.
    EXPECT_EQ(m_List.lstRemoveAtCursor(), 20);
    EXPECT_EQ(m_List.lstGetCurrent(), 30);
    m_List.lstSeekIndex(2);
    m_List.lstRemoveAtCursor();
    EXPECT_EQ(m_List.lstGetCurrent(), 30);
    EXPECT_EQ(m_List.lstGetCursorIndex(), 1);
    m_List.lstRemoveAtCursor();
    m_List.lstRemoveAtCursor();
    EXPECT_EQ(m_List.lstGetCursorIndex(), -1);
    EXPECT_EQ(m_List.lstGetCount(), 0);
}

TEST_F(List, MovesAndInsertsKeepTheCursorOnTheItem)
{
    m_List.lstSeekIndex(2);
    m_List.lstMoveToFront();
    EXPECT_EQ(m_List.lstGetCursorIndex(), 0);
    m_List.lstSeekIndex(1);
    m_List.lstMoveToBack();
    EXPECT_EQ(m_List.lstGetCursorIndex(), 3);
    // Before this call the list is 30, 20, 20, 10 with the cursor on 10. Index 3 afterwards is the
    // new 5, as 10 has moved to 4.
    m_List.lstInsertBeforeCursor(5);
    EXPECT_EQ(m_List.lstGetCursorIndex(), 3);

    m_List.lstSeekIndex(9);
    EXPECT_FALSE(m_List.lstHasCursor());
    // Seeking past the end leaves the index at the count, 5, and not at -1 as a failed search
    // does. An insertion without a cursor goes to the front.
    EXPECT_EQ(m_List.lstGetCursorIndex(), 5);
    m_List.lstInsertBeforeCursor(1);
    EXPECT_THAT(items(), ElementsAre(1, 30, 20, 20, 5, 10));
}

TEST(ListOfRecords, FindsByNameIdAndHandleAndSkipsNullItems)
{
    struct Record
    {
        int id, handle;
        const wchar_t* name;
    };
    Record alpha{1, 7, L"Alpha"}, bravo{2, 8, L"Bravo"};
    lstList<Record*> list;
    // The null between the records would be dereferenced by a search that did not skip it.
    for (Record* record : {&alpha, static_cast<Record*>(nullptr), &bravo})
        list.lstAppend(record);

    EXPECT_TRUE(list.lstFindRecordByName(L"ALPHA") && list.lstGetCurrent() == &alpha);
    EXPECT_TRUE(list.lstFindById(2) && list.lstGetCurrent() == &bravo);
    EXPECT_TRUE(list.lstFindByHandle(7) && list.lstGetCurrent() == &alpha);
    EXPECT_FALSE(list.lstFindByName(L""));
    EXPECT_EQ(list.lstGetCursorIndex(), 0);
}

} // namespace
