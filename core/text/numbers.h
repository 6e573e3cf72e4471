#pragma once

#include <cmath>
#include <concepts>
#include <cstdlib>
#include <cwchar>
#include <limits>

// Numbers from data files. Parsing skips leading blanks and stops at the first character that is no part of the number;
// no digits, or a null text, give 0.

/// Decimal; a number beyond the range of an int gives the nearest int.
inline int strParseInt(const wchar_t* text)
{
    static_assert(sizeof(long) == sizeof(int));
    return text ? std::wcstol(text, nullptr, 10) : 0;
}

inline double strParseDouble(const wchar_t* text)
{
    return text ? _wtof(text) : 0;
}

inline float strParseFloat(const wchar_t* text)
{
    return static_cast<float>(strParseDouble(text));
}

/// Truncates toward zero like a cast, but for every value: one out of range gives the nearest end, and a NaN gives 0.
template <std::integral Integer>
Integer truncateTo(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return std::isnan(value) ? 0 : static_cast<Integer>(value);
}
