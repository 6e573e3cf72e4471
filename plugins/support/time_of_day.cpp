#include "plugins/support/time_of_day.h"

#include "plugins/support/carry.h"

#include <tuple>

TimeOfDayClass& TimeOfDayClass::Set(int newHours, int newMinutes, int newSeconds)
{
    hours = newHours;
    minutes = newMinutes;
    seconds = newSeconds;
    Normalize();
    return *this;
}

int TimeOfDayClass::GetSecondsOfDay() const
{
    return nearestInt(totalSeconds());
}

int TimeOfDayClass::SecondsSince(const TimeOfDayClass& other) const
{
    return IsAfter(other) ? nearestInt(totalSeconds() - other.totalSeconds()) : 0;
}

int TimeOfDayClass::Compare(const TimeOfDayClass& other) const
{
    return signOf(std::tie(hours, minutes, seconds) <=> std::tie(other.hours, other.minutes, other.seconds));
}

TimeOfDayClass TimeOfDayClass::operator+(int count) const
{
    TimeOfDayClass later = *this;
    later += count;
    return later;
}

TimeOfDayClass TimeOfDayClass::operator-(int count) const
{
    TimeOfDayClass earlier = *this;
    earlier -= count;
    return earlier;
}

int TimeOfDayClass::advance(int64_t count)
{
    const auto [days, secondOfDay] = carryOver(totalSeconds() + count, 24 * 3600);
    hours = secondOfDay / 3600;
    minutes = secondOfDay / 60 % 60;
    seconds = secondOfDay % 60;
    m_DayCarry = static_cast<int>(days);
    return m_DayCarry;
}
