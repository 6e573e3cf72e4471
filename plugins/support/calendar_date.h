#pragma once

#include "engine/calendar_date.h"

/// A date with Julian leap years before 1582, Gregorian ones from then on, and none before year 1. Every operation that
/// changes it normalises it. Only the day number and the day of the week know of the ten days left out in October 1582.
///
/// A date from a file or from the engine is taken as it is. The queries carry a month outside 1 to 12 into the year,
/// and a result beyond the range of an int is the nearest int.
class CalendarDateClass : public CalendarDate
{
public:
    CalendarDateClass() : CalendarDate{0, 1, 1} {}
    CalendarDateClass(const CalendarDate& date) : CalendarDate{date} {}
    CalendarDateClass(int newYear, int newMonth, int newDay) { Set(newYear, newMonth, newDay); }

    CalendarDateClass& Set(int newYear, int newMonth, int newDay);
    void Normalize() { advance(0); }
    /// Carries the month into the year and returns it.
    int NormalizeMonth();

    bool IsLeapYear() const;
    int GetDaysInMonth() const;
    /// 1 for January 1.
    int GetDayOfYear() const;
    /// 1 for January 1 of year 1.
    int GetDayNumber() const;
    /// 0 for Sunday to 6 for Saturday; 0 too when the day number is negative.
    int GetDayOfWeek() const;
    /// 0 when this date is not the later one.
    int DaysSince(const CalendarDate& other) const;

    /// -1, 0 or 1.
    int Compare(const CalendarDate& other) const;
    bool IsAfter(const CalendarDate& other) const { return Compare(other) > 0; }
    bool IsAfterOrEqual(const CalendarDate& other) const { return Compare(other) >= 0; }
    bool IsBefore(const CalendarDate& other) const { return Compare(other) < 0; }
    bool IsBeforeOrEqual(const CalendarDate& other) const { return Compare(other) <= 0; }

    // Arithmetic is in days.
    CalendarDateClass operator+(int count) const;
    CalendarDateClass operator-(int count) const;
    void operator+=(int count) { advance(count); }
    void operator-=(int count) { advance(-int64_t{count}); }
    void operator++() { advance(1); }
    void operator--() { advance(-1); }

    /// From a handle of the file manager. When the file ends early, the fields read so far keep their new values.
    bool Read(int handle);
    bool Write(int handle) const;

private:
    void advance(int64_t count);
};
static_assert(sizeof(CalendarDateClass) == sizeof(CalendarDate));
