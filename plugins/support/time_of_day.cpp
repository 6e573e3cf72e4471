/*
 * Does arithmetic on a time by turning it into seconds, adding, and splitting the sum into whole
 * days and a time within the day. `Set`, `Normalize` and the arithmetic operators all go through
 * `advance`, which also sets the day carry. `Compare` takes the fields as they stand, so after a
 * direct change `Normalize` has to come first.
 */
#include "plugins/support/time_of_day.h"

#include "plugins/support/carry.h"

#include <tuple>

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

} // namespace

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
    // Does not wrap at midnight: 00:10:00 since 23:50:00 is 0, not 1200.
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

int64_t TimeOfDayClass::totalSeconds() const
{
    // Widened before multiplying, as hours set from outside may be too large for their seconds to
    // fit an int.
    return (int64_t{hours} * kMinutesPerHour + minutes) * kSecondsPerMinute + seconds;
}

int TimeOfDayClass::advance(int64_t count)
{
    // 23:59:30 plus 45 is 86415 seconds, which is 1 day and 00:00:15. Midnight minus 1 is day -1
    // and 23:59:59.
    const auto [days, secondOfDay] = carryOver(totalSeconds() + count, kSecondsPerDay);
    hours = secondOfDay / kSecondsPerHour;
    minutes = secondOfDay / kSecondsPerMinute % kMinutesPerHour;
    seconds = secondOfDay % kSecondsPerMinute;
    m_DayCarry = static_cast<int>(days);
    return m_DayCarry;
}
