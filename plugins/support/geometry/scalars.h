#pragma once

#include "core/text/numbers.h"

#include <cmath>

/// `low` wins when the limits cross, as they may in a data file.
constexpr float geoClamp(float low, float high, float value)
{
    return value <= low ? low : value >= high ? high : value;
}

constexpr float geoMax(float a, float b)
{
    return b <= a ? a : b;
}

constexpr float geoMin(float a, float b)
{
    return b >= a ? a : b;
}

/// Halves round away from zero.
inline int avnRound(float value)
{
    return truncateTo<int>(value > 0 ? value + 0.5 : value - 0.5);
}

/// The remainder, with `divisor` added when it is not above 0: a whole multiple gives `divisor`. 0 for a divisor of 0.
inline float avnPositiveMod(float value, float divisor)
{
    if (divisor == 0)
        return 0;
    const float remainder = value - divisor * std::trunc(value / divisor);
    return remainder > 0 ? remainder : remainder + divisor;
}
