#pragma once

#include "engine/calendar_date.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const CalendarDate& date)
{
    return out << date.year << '-' << date.month << '-' << date.day;
}
