// The game's clock sleeps to hold frames to their minimum time or fixed step.

#include "core/services/clock.h"

#include <algorithm>

namespace {

void sleepUntilFrameTime(const clkState& state, uint32_t milliseconds)
{
    while (state.sinceLastTick() < milliseconds)
        Sleep(state.granularity);
}

uint32_t roundUpToSteps(uint32_t time, uint32_t step)
{
    return std::max(1u, time / step + (time % step != 0)) * step;
}

} // namespace

void clkClockClass::clkReset()
{
    Lock lock{m_Lock};
    m_State.restart();
    m_State.fixedStep = 0;
    m_State.minFrameTime = m_State.granularity;
    clkUpdate();
}

void clkClockClass::clkUpdate()
{
    Lock lock{m_Lock};
    if (m_State.fixedStep != 0)
        m_State.minFrameTime = roundUpToSteps(m_State.sinceLastTick(), m_State.fixedStep);
    sleepUntilFrameTime(m_State, m_State.minFrameTime);
    m_State.tick();
}

void clkClockClass::clkWait(uint32_t milliseconds)
{
    Lock lock{m_Lock};
    if (m_State.frameTime >= milliseconds)
        return;
    if (const uint32_t missing = milliseconds - m_State.frameTime; missing > m_State.granularity)
        Sleep(missing - m_State.granularity);
    sleepUntilFrameTime(m_State, milliseconds);
}
