#pragma once

#include <algorithm>
#include <climits>
#include <compare>
#include <cstdint>

// Times and dates are worked out in 64 bits, where no int from a data file can overflow them.

struct Carried
{
    int64_t carry;
    int rest; ///< from 0 to just below the base
};

/// Splits a value into whole multiples of `base` and a rest, borrowing when it is negative.
constexpr Carried carryOver(int64_t value, int base)
{
    const int rest = static_cast<int>((value % base + base) % base);
    return {(value - rest) / base, rest};
}

constexpr int nearestInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// -1, 0 or 1.
constexpr int signOf(std::strong_ordering order)
{
    return order < 0 ? -1 : order > 0;
}
