/*
 * Does calendar arithmetic by turning a date into a count of days and back. serialDay counts each
 * date that can be named and is used to add, subtract and normalise. dayNumber takes out the ten
 * days dropped in 1582 and serves the day number and the weekday. Both first build a Month, which
 * carries a month outside 1 to 12 into the year.
 */
#include "plugins/support/calendar_date.h"

#include "plugins/support/carry.h"
#include "plugins/support/record_io.h"

#include <array>
#include <tuple>

namespace {

constexpr int kFirstGregorianYear = 1582;
/// The day number of October 4, 1582, which October 15 followed.
constexpr int kLastJulianDay = 577737;
constexpr int kDaysLeftOut = 10;
constexpr int kDaysIn400Years = 146097;
constexpr int kDaysInCommonYear = 365;
constexpr int kMonthsPerYear = 12;

bool isLeapYear(int64_t year)
{
    // 1500 is a leap year by the Julian rule, 1600 by the 400-year rule, and 1700 is none.
    return year >= 1 && year % 4 == 0 && (year < kFirstGregorianYear || year % 100 != 0 || year % 400 == 0);
}

/// The days in the years from 1 to `years`, with a leap day for every fourth that the Gregorian rule did not drop.
int64_t daysInFirstYears(int64_t years)
{
    // Twelve of the centuries that the rule counts had their leap day before it came in.
    const int64_t dropped = years > kFirstGregorianYear ? years / 100 - years / 400 - 12 : 0;
    // For 1700 years the dropped days are 17 - 4 - 12 = 1, the leap day of 1700 itself.
    return kDaysInCommonYear * years + years / 4 - dropped;
}

int64_t daysBeforeYear(int64_t year)
{
    // Years before 1 have 365 days each, so January 1 of year 0 is serial day -364 and December 31
    // is day 0.
    return year >= 1 ? daysInFirstYears(year - 1) : kDaysInCommonYear * (year - 1);
}

/// A month that exists.
struct Month
{
    Month(int64_t anyYear, int64_t anyMonth)
    {
        // Counting months from 0 makes the carry work: month 0 gives -1, which is December of the
        // year before, and month 14 gives February of the next.
        const auto [years, index] = carryOver(anyMonth - 1, kMonthsPerYear);
        year = anyYear + years;
        number = index + 1;
    }

    int length() const
    {
        constexpr std::array<int, kMonthsPerYear> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return number == 2 && isLeapYear(year) ? 29 : kLengths[number - 1];
    }

    int64_t dayOfYear(int64_t day) const
    {
        // The day need not fit the month. March 0 of a common year gives 31 + 28 + 0 = 59, which
        // is February 28.
        for (int earlier = 1; earlier < number; ++earlier)
            day += Month{year, earlier}.length();
        return day;
    }

    int64_t year;
    int number;
};

/// Counts every day that a date can name, from 1 for January 1 of year 1.
int64_t serialDay(const CalendarDate& date)
{
    const Month month{date.year, date.month};
    return daysBeforeYear(month.year) + month.dayOfYear(date.day);
}

CalendarDate fromSerialDay(int64_t serial)
{
    // The estimate is off by a year at most.
    int64_t year = serial > 0 ? serial * 400 / kDaysIn400Years + 1 : serial / kDaysInCommonYear;
    // After both loops the serial day lies within the year. For 1461 the estimate is year 5, but
    // 1461 days precede that year, so this steps back to year 4 and day 366.
    while (daysBeforeYear(year) >= serial)
        --year;
    while (daysBeforeYear(year + 1) < serial)
        ++year;

    int day = static_cast<int>(serial - daysBeforeYear(year));
    Month month{year, 1};
    // Stops by December because the day is at most the length of the year; a larger one would run
    // past the table of month lengths.
    for (; day > month.length(); ++month.number)
        day -= month.length();
    return {nearestInt(year), month.number, day};
}

int64_t dayNumber(const CalendarDate& date)
{
    const Month month{date.year, date.month};
    const int64_t number = daysInFirstYears(month.year - 1) + month.dayOfYear(date.day);
    // October 15, 1582 is 577748 before the correction and 577738 after it, one more than October
    // 4.
    return number > kLastJulianDay ? number - kDaysLeftOut : number;
}

} // namespace

CalendarDateClass& CalendarDateClass::Set(int newYear, int newMonth, int newDay)
{
    *this = CalendarDate{newYear, newMonth, newDay};
    // The round trip through the serial day settles month and day together: 2023, month 14, day 0
    // becomes January 31, 2024.
    Normalize();
    return *this;
}

int CalendarDateClass::NormalizeMonth()
{
    // The day is not touched, so month 14 with day 31 becomes February with day 31 until Normalize
    // is called.
    const Month carried{year, month};
    year = nearestInt(carried.year);
    month = carried.number;
    return month;
}

bool CalendarDateClass::IsLeapYear() const
{
    return isLeapYear(year);
}

int CalendarDateClass::GetDaysInMonth() const
{
    return Month{year, month}.length();
}

int CalendarDateClass::GetDayOfYear() const
{
    return nearestInt(Month{year, month}.dayOfYear(day));
}

int CalendarDateClass::GetDayNumber() const
{
    return nearestInt(dayNumber(*this));
}

int CalendarDateClass::GetDayOfWeek() const
{
    // Day 1 was a Saturday.
    const int64_t number = dayNumber(*this);
    // October 15, 1582 gives (577738 + 5) % 7 = 5, a Friday. Negative numbers are caught first
    // because their remainder could be negative.
    return number < 0 ? 0 : static_cast<int>((number + 5) % 7);
}

int CalendarDateClass::DaysSince(const CalendarDate& other) const
{
    // IsAfter compares fields and not days, so dates that are not normalised can disagree with it.
    // February 1 is after January 40 by its fields but 8 days earlier, and the maximum turns that
    // into 0.
    return IsAfter(other) ? std::max(0, nearestInt(serialDay(*this) - serialDay(other))) : 0;
}

int CalendarDateClass::Compare(const CalendarDate& other) const
{
    // Compares the fields as they stand, the year first and the day last.
    return signOf(std::tie(year, month, day) <=> std::tie(other.year, other.month, other.day));
}

CalendarDateClass CalendarDateClass::operator+(int count) const
{
    return fromSerialDay(serialDay(*this) + count);
}

CalendarDateClass CalendarDateClass::operator-(int count) const
{
    // The subtraction is done in 64 bits, so even the lowest int is a valid count.
    return fromSerialDay(serialDay(*this) - count);
}

bool CalendarDateClass::Read(int handle)
{
    // The order of the fields is the file format and must match Write. Reading stops at the first
    // failure.
    return fileReadRecord(year, handle) && fileReadRecord(month, handle) && fileReadRecord(day, handle);
}

bool CalendarDateClass::Write(int handle) const
{
    return fileWriteRecord(year, handle) && fileWriteRecord(month, handle) && fileWriteRecord(day, handle);
}

void CalendarDateClass::advance(int64_t count)
{
    *this = fromSerialDay(serialDay(*this) + count);
}
