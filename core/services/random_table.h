#pragma once

#include "core/services/interface_manager_interface.h"
#include "core/services/random_table_interface.h"

#include <array>

/// The generator of the Windows C run time, with a state of its own so that nobody else's draws disturb it.
class rndGenerator
{
public:
    static constexpr int kLargest = 32767;

    explicit rndGenerator(uint32_t seed) : m_State{seed} {}

    int next()
    {
        m_State = m_State * 214013 + 2531011;
        return (m_State >> 16) & kLargest;
    }

private:
    uint32_t m_State;
};

/// Takes no lock: draws from two threads may repeat or skip an entry, which does a random number no harm.
class rndRandomClass final : public rndIRandomClass
{
public:
    void rndSeed(uint32_t seed) override;
    uint32_t rndGetSeed() override { return m_Seed; }
    float rndGetFloat(float scale) override { return draw() * scale; }
    int rndGetInt(int limit) override { return static_cast<int>(double{draw()} * limit); }
    int rndGetRandom() override { return rndGetInt(rndGenerator::kLargest); }

    void rndInit() { rndSeed(1); }

private:
    float draw() { return m_Table[m_Draws++ % m_Table.size()]; }

    std::array<float, 4096> m_Table{};
    uint32_t m_Draws = 0;
    uint32_t m_Seed = 0;
};

void rndRegister(intIInterfaceManagerClass& manager);
void rndUnregister(intIInterfaceManagerClass& manager);
