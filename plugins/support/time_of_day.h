#pragma once

#include <cstdint>

/// A time from 00:00:00 to 23:59:59. Every operation that changes it carries what overflows into whole days.
class TimeOfDayClass
{
public:
    TimeOfDayClass() = default;
    TimeOfDayClass(int newHours, int newMinutes, int newSeconds) { Set(newHours, newMinutes, newSeconds); }

    TimeOfDayClass& Set(int newHours, int newMinutes, int newSeconds);
    /// For after a field was changed directly. Returns the day carry.
    int Normalize() { return advance(0); }

    /// The whole days that the last change carried out of the hours; negative when it borrowed.
    int GetDayCarry() const { return m_DayCarry; }
    int GetSecondsOfDay() const;
    /// 0 when this time is not the later one.
    int SecondsSince(const TimeOfDayClass& other) const;

    // Comparisons leave the day carry out.

    /// -1, 0 or 1.
    int Compare(const TimeOfDayClass& other) const;
    bool operator==(const TimeOfDayClass& other) const { return Compare(other) == 0; }
    bool IsAfter(const TimeOfDayClass& other) const { return Compare(other) > 0; }
    bool IsAfterOrEqual(const TimeOfDayClass& other) const { return Compare(other) >= 0; }
    bool IsBefore(const TimeOfDayClass& other) const { return Compare(other) < 0; }
    bool IsBeforeOrEqual(const TimeOfDayClass& other) const { return Compare(other) <= 0; }

    // Arithmetic is in seconds. The forms that change the time in place return the day carry.

    TimeOfDayClass operator+(int count) const;
    TimeOfDayClass operator-(int count) const;
    int operator+=(int count) { return advance(count); }
    int operator-=(int count) { return advance(-int64_t{count}); }
    int operator++() { return advance(1); }
    int operator--() { return advance(-1); }

    int hours = 0;
    int minutes = 0;
    int seconds = 0;

private:
    int64_t totalSeconds() const;
    int advance(int64_t count);

    int m_DayCarry = 0;
};
