#include "plugins/support/time_of_day.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

std::array<int, 4> fieldsAndCarry(const TimeOfDayClass& time)
{
    return {time.hours, time.minutes, time.seconds, time.GetDayCarry()};
}

TEST(TimeOfDay, CarriesIntoWholeDays)
{
    const std::pair<TimeOfDayClass, std::array<int, 4>> cases[] = {
        {{0, 150, 0}, {2, 30, 0, 0}},
        {{75, 0, 61}, {3, 1, 1, 3}},
        {{-24, 0, 0}, {0, 0, 0, -1}},
        {{1, -61, -1}, {23, 58, 59, -1}},
        {TimeOfDayClass{23, 59, 59} + 1, {0, 0, 0, 1}},
        {TimeOfDayClass{48, 0, 0} - 1, {23, 59, 59, -1}},
        {TimeOfDayClass{} - INT_MIN, {3, 14, 8, 24855}},
        {{INT_MAX, 0, 0}, {7, 0, 0, 89478485}},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(fieldsAndCarry(time), expected);

    TimeOfDayClass time;
    EXPECT_EQ(--time, -1);
    EXPECT_EQ(time.Normalize(), 0);
    EXPECT_EQ(++time, 1);
    EXPECT_EQ(time += 2 * 86400 + 3723, 2);
    EXPECT_EQ(time.GetSecondsOfDay(), 3723);
}

TEST(TimeOfDay, ComparesWithoutTheCarry)
{
    const TimeOfDayClass early{9, 59, 58};
    const TimeOfDayClass late{10, 0, 1};
    EXPECT_EQ(early, (TimeOfDayClass{33, 59, 58}));
    EXPECT_EQ(early.Compare(late), -1);
    EXPECT_EQ(late.Compare(early), 1);
    EXPECT_TRUE(early.IsBefore(late) && early.IsBeforeOrEqual(early) && !early.IsBefore(early));
    EXPECT_TRUE(late.IsAfter(early) && late.IsAfterOrEqual(late) && !late.IsAfter(late));
    EXPECT_EQ(late.SecondsSince(early), 3);
    EXPECT_EQ(early.SecondsSince(late), 0);
}

} // namespace
