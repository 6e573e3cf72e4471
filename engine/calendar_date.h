#pragma once

#include <cstdint>

/// A date as the engine stores and exchanges it. The plug-ins' `CalendarDateClass` adds the arithmetic.
struct CalendarDate
{
    int32_t year;
    int32_t month; ///< 1 to 12
    int32_t day;   ///< from 1

    bool operator==(const CalendarDate&) const = default;
};
static_assert(sizeof(CalendarDate) == 12);
