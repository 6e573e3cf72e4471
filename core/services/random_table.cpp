/*
 * Fills the shared table of random fractions from a seed and registers it, seeded with 1, as a
 * service.
 */
#include "core/services/random_table.h"

namespace {

rndRandomClass g_Random;

} // namespace

void rndRandomClass::rndSeed(uint32_t seed)
{
    m_Draws = 0;
    m_Seed = seed;
    rndGenerator generator{seed};
    // Dividing by 32768 keeps entries below 1: seed 1 first draws 41, giving about 0.00125.
    for (float& entry : m_Table)
        entry = static_cast<float>(generator.next()) / (rndGenerator::kLargest + 1);
}

void rndRegister(intIInterfaceManagerClass& manager)
{
    g_Random.rndInit();
    intRegister<rndIRandomClass>(manager, g_Random);
}

void rndUnregister(intIInterfaceManagerClass& manager)
{
    manager.intUnregisterInterface(rndIRandomClass::kCode);
}
