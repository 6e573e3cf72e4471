#include "core/files/managed_file.h"
#include "plugins/support/calendar_date.h"
#include "tests/support/core_test.h"
#include "tests/support/date_printer.h"

#include <chrono>
#include <climits>

namespace {

namespace chrono = std::chrono;
using Date = CalendarDateClass;

TEST(CalendarDate, AgreesWithTheStandardLibraryOnEveryGregorianDay)
{
    const Date first{1582, 10, 15};
    const chrono::sys_days firstDay = chrono::year{1582} / 10 / 15;
    Date date = first;
    for (int passed = 0; date.year <= 2801; ++passed, ++date) {
        const chrono::sys_days day = firstDay + chrono::days{passed};
        const chrono::year_month_day civil{day};
        const auto number = [](auto field) { return static_cast<int>(static_cast<unsigned>(field)); };
        const std::array<int64_t, 9> expected{
            static_cast<int>(civil.year()),
            number(civil.month()),
            number(civil.day()),
            civil.year().is_leap(),
            number((civil.year() / civil.month() / chrono::last).day()),
            (day - chrono::sys_days{civil.year() / 1 / 1}).count() + 1,
            chrono::weekday{day}.c_encoding(),
            577738 + passed,
            passed,
        };
        ASSERT_EQ((std::array<int64_t, 9>{date.year, date.month, date.day, date.IsLeapYear(), date.GetDaysInMonth(),
                                          date.GetDayOfYear(), date.GetDayOfWeek(), date.GetDayNumber(),
                                          date.DaysSince(first)}),
                  expected);
        ASSERT_EQ(first + passed, date);
        ASSERT_EQ(date - passed, first);
    }
}

TEST(CalendarDate, IsJulianBefore1582AndHasNoLeapYearsBeforeYearOne)
{
    EXPECT_EQ(Date(1, 1, 1).GetDayNumber(), 1);
    EXPECT_EQ(Date(1582, 10, 4).GetDayNumber(), 577737);
    EXPECT_EQ(Date(1582, 10, 4).GetDayOfWeek(), 4);
    EXPECT_EQ(Date(1582, 10, 15).DaysSince({1582, 10, 4}), 11);
    EXPECT_TRUE(Date(1500, 1, 1).IsLeapYear());
    EXPECT_FALSE(Date{}.IsLeapYear());
    EXPECT_EQ(Date(1, 1, 1).DaysSince({-8, 1, 1}), 9 * 365);
    EXPECT_EQ(Date(-5, 3, 2).GetDayOfWeek(), 0);
}

TEST(CalendarDate, NormalisesAnyFields)
{
    const std::pair<CalendarDate, CalendarDate> cases[] = {
        {{2013, 14, 1}, {2014, 2, 1}},
        {{2013, 0, 1}, {2012, 12, 1}},
        {{2013, -12, 0}, {2011, 11, 30}},
        {{2004, 2, 30}, {2004, 3, 1}},
        {{1500, 3, 0}, {1500, 2, 29}},
        {{1, 1, -365}, {-1, 12, 31}},
        {{0, 2, 29}, {0, 3, 1}},
        {{2000, 1, 1 + 14000 * 146097}, {2000 + 14000 * 400, 1, 1}},
        {{INT_MAX, 13, 2}, {INT_MAX, 1, 2}},
        {{INT_MIN, 1, 0}, {INT_MIN, 12, 31}},
    };
    for (const auto& [given, normal] : cases)
        EXPECT_EQ(Date(given.year, given.month, given.day), normal);
}

TEST(CalendarDate, ComparesByYearThenMonthThenDay)
{
    const Date date{1979, 9, 18};
    for (const CalendarDate& later : {CalendarDate{1980, 1, 1}, {1979, 10, 1}, {1979, 9, 19}}) {
        EXPECT_EQ(date.Compare(later), -1);
        EXPECT_EQ(Date{later}.Compare(date), 1);
        EXPECT_TRUE(date.IsBefore(later) && date.IsBeforeOrEqual(later) && !date.IsAfterOrEqual(later));
        EXPECT_EQ(date.DaysSince(later), 0);
    }
    EXPECT_TRUE(date.IsAfterOrEqual(date) && date.IsBeforeOrEqual(date) && !date.IsAfter(date) && !date.IsBefore(date));
}

using StoredDate = CoreTest;

TEST_F(StoredDate, IsTakenAsItIsAndAWildMonthDoesNoHarm)
{
    const int handle = g_Binding.files->fmgCreateFile(L"dates");
    EXPECT_TRUE((Date{CalendarDate{2003, 14, 5}}.Write(handle)));
    EXPECT_TRUE((Date{CalendarDate{INT_MAX, INT_MIN, INT_MAX}}.Write(handle)));
    g_Binding.files->fmgWrite(handle, "\7\0\0\0", 4);
    g_Binding.files->fmgCloseFile(handle);
    EXPECT_FALSE(Date{}.Write(handle));
    EXPECT_EQ(readFile("dates").substr(0, 12), std::string("\xD3\7\0\0\16\0\0\0\5\0\0\0", 12));

    const ManagedFile file{L"dates"};
    Date date;
    ASSERT_TRUE(date.Read(file.handle()));
    EXPECT_EQ(date, (CalendarDate{2003, 14, 5}));
    EXPECT_EQ(date.GetDaysInMonth(), 29);
    EXPECT_EQ(date.GetDayOfYear(), 36);
    EXPECT_EQ(date.DaysSince({2003, -1, 5}), 457);
    EXPECT_EQ(date.NormalizeMonth(), 2);
    EXPECT_EQ(date.year, 2004);

    ASSERT_TRUE(date.Read(file.handle()));
    EXPECT_EQ(date.GetDayNumber(), INT_MAX);
    EXPECT_FALSE(date.Read(file.handle()));
    EXPECT_EQ(date, (CalendarDate{7, INT_MIN, INT_MAX}));
}

} // namespace
