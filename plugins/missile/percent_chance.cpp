/*
 * Decides a yes or no by percentage, drawing a random number only when the outcome is open.
 */
#include "plugins/missile/percent_chance.h"

#include "core/services/binding.h"

bool geoPercentChance(int percent)
{
    if (percent >= 100)
        return true;
    return percent > 0 && g_Binding.random && percent >= g_Binding.random->rndGetInt(100);
}
