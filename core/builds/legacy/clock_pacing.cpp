// The tools' clock limits no frame, and waits by spinning.

#include "core/services/clock.h"

namespace {

constexpr uint32_t kSpinMilliseconds = 2;

void clkTickLegacy(clkState& state)
{
    state.tick();
}

void clkResetLegacy(clkState& state)
{
    state.restart();
    clkTickLegacy(state);
}

void clkWaitLegacy(const clkState& state, uint32_t milliseconds)
{
    if (milliseconds > kSpinMilliseconds)
        Sleep(milliseconds - kSpinMilliseconds);
    while (state.sinceLastTick() < milliseconds)
        YieldProcessor();
}

} // namespace

void clkClockClass::clkReset()
{
    Lock lock{m_Lock};
    clkResetLegacy(m_State);
}

void clkClockClass::clkUpdate()
{
    Lock lock{m_Lock};
    clkTickLegacy(m_State);
}

void clkClockClass::clkWait(uint32_t milliseconds)
{
    Lock lock{m_Lock};
    clkWaitLegacy(m_State, milliseconds);
}
