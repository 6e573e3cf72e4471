/*
 * Looks a unit up in a table of factors, ignoring case, and otherwise takes the text itself as the
 * number.
 */
#include "plugins/support/units.h"

#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace {

struct Unit
{
    // Holds seven characters and the terminator; a longer name needs a larger array.
    wchar_t name[8];
    float factor;
};

constexpr Unit kUnits[] = {
    {L"FEET", 0.3048f},
    {L"FT", 0.3048f},
    {L"YARDS", 0.9144f},
    {L"MILES", 1609.344f},
    {L"NM", 1852},
    {L"KM", 1000},
    {L"FPS", 0.3048f},
    {L"KMPH", 0.277778f},
    // Not the exact 0.44704; data files may be tuned to this one.
    {L"MPH", 0.447027f},
    {L"KNOTS", 0.514444f},
    {L"LB", 0.453592f},
    {L"FPM", 0.00508f},
    {L"DEG", 0.017453292f},
};

} // namespace

float unitGetFactor(const wchar_t* name)
{
    for (const Unit& unit : kUnits) {
        if (strCompare(name, unit.name, Case::Ignore))
            return unit.factor;
    }
    // A parsed 0 becomes 1, so that multiplying by an unknown unit leaves a value unchanged.
    const float factor = strParseFloat(name);
    return factor != 0 ? factor : 1;
}
