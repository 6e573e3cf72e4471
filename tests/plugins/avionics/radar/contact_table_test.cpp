/*
 * Exercises the contact table on its own, with no radar around it: contacts go in by id, one gets
 * selected, and the selection is then designated. The checks walk the table with forEach, so an
 * expected list shows the order of the contacts, oldest first, as well as their values. A
 * designation of 0 means none, and 1 is the head of the queue.
 */
#include "plugins/avionics/radar/contact_table.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class RadarContacts : public testing::Test
{
protected:
    void add(int firstId, int lastId)
    {
        for (int id = firstId; id <= lastId; ++id)
            m_Table.add(id);
    }

    /// Leaves the table empty, with its ring about to run past the last slot.
    void moveRingToTheEnd()
    {
        for (int id = 0; id < 31; ++id)
            m_Table.add(id);
        // Contacts are dropped from inside the walk, so forEach has to cope with losing the one it
        // is visiting.
        m_Table.forEach([&](avnRadarContact& contact) { m_Table.drop(contact); });
    }

    // Designation acts on the selection, so the contact is selected first. The id must be in the
    // table, because the result of find is dereferenced directly.
    void designate(int id, int limit)
    {
        m_Table.select(*m_Table.find(id));
        m_Table.avnRadarDesignate(limit);
    }

    std::vector<int> all(int avnRadarContact::*field) const
    {
        std::vector<int> values;
        m_Table.forEach([&](const avnRadarContact& contact) { values.push_back(contact.*field); });
        return values;
    }

    std::vector<int> ids() const { return all(&avnRadarContact::objectId); }
    std::vector<int> orders() const { return all(&avnRadarContact::designation); }

    avnContactTable m_Table;
};

TEST_F(RadarContacts, ContactsBeyondTheLastSlotOverwriteNoOtherAndAreAllReached)
{
    moveRingToTheEnd();
    add(101, 105);
    EXPECT_THAT(ids(), ElementsAre(101, 102, 103, 104, 105));

    designate(101, 2);
    designate(105, 2);
    EXPECT_THAT(orders(), ElementsAre(1, 0, 0, 0, 2));
    m_Table.avnRadarClearDesignations();
    EXPECT_THAT(orders(), testing::Each(0));
}

TEST_F(RadarContacts, InAFullTableTheOldestGivesWayAndLosesTheSelection)
{
    add(1, 64);
    designate(1, 1);
    // The table is full at 64. Adding 65 pushes out 1, which holds the selection and the only
    // designation, and 66 pushes out 2, so 3 becomes the oldest.
    add(65, 66);
    EXPECT_EQ(ids().front(), 3);
    EXPECT_EQ(ids().back(), 66);
    EXPECT_EQ(m_Table.selected(), nullptr);
    EXPECT_THAT(orders(), testing::Each(0));
}

TEST_F(RadarContacts, SteppingWrapsAndSkipsFriendsAndGaps)
{
    EXPECT_FALSE(m_Table.selectNext(+1));
    add(1, 4);
    m_Table.find(2)->friendly = true;
    m_Table.drop(*m_Table.find(3));

    std::vector<int> selected;
    // With nothing selected, -1 begins at the newest contact, 4. The next -1 passes the dropped 3
    // and the friendly 2 to reach 1, and the third wraps back to 4.
    for (const int step : {-1, -1, -1, +1, +1}) {
        ASSERT_TRUE(m_Table.selectNext(step));
        selected.push_back(m_Table.selected()->objectId);
    }
    EXPECT_THAT(selected, ElementsAre(4, 1, 4, 1, 4));
}

TEST_F(RadarContacts, DesignationsFormAQueue)
{
    add(1, 4);
    for (const int id : {1, 2, 3, 4})
        designate(id, 3);
    // With a limit of 3, the fourth designation pushes out the first and the others move up one.
    EXPECT_THAT(orders(), ElementsAre(0, 1, 2, 3));
    designate(3, 3);
    // Designating 3 again sends it to the back of the queue, and 4 closes the gap.
    EXPECT_THAT(orders(), ElementsAre(0, 1, 3, 2));
    m_Table.dropFirstDesignation();
    EXPECT_THAT(orders(), ElementsAre(0, 0, 2, 1));

    // A lost contact keeps its turn, but does not hide the one that comes first after it.
    m_Table.drop(*m_Table.find(4));
    EXPECT_EQ(m_Table.firstDesignatedId(), kNoObject);
    m_Table.dropFirstDesignation();
    EXPECT_EQ(m_Table.firstDesignatedId(), 3);

    designate(1, 0);
    // A limit of 0 still leaves room for one designation, so 1 replaces 3.
    EXPECT_THAT(orders(), ElementsAre(1, 0, 0));
    m_Table.dropFirstDesignation();
    EXPECT_FALSE(m_Table.hasDesignations());
}

} // namespace
