/*
 * Keeps time in whole milliseconds, counted from a start reading of a 32-bit timer. `clkInit`
 * chooses the performance counter or, without one, the multimedia timer, and `tick` moves the
 * state on by one frame. The getters answer from that last tick and do not read the timer, so
 * their values stay the same throughout a frame.
 */
#include "core/services/clock.h"

#include "core/services/debug_output.h"

#include <mmsystem.h>

namespace {

constexpr uint32_t kLargestJitter = 500;
// A start this far from 0 keeps jitter from looking like a wrap.
constexpr uint32_t kEarliestStart = 1001;
constexpr UINT kCoarsestUsablePeriod = 17;
constexpr float kSecondsPerMillisecond = 0.001f;

clkClockClass g_Clock;

// 0 when the multimedia timer is of no use.
uint32_t multimediaTimerPeriod()
{
    TIMECAPS caps;
    if (timeGetDevCaps(&caps, sizeof caps) != TIMERR_NOERROR) {
        dbgPrintFailure(L"Unable to get TimeCaps!");
        return 0;
    }
    if (caps.wPeriodMin > kCoarsestUsablePeriod) {
        dbgPrintFailure(L"Not enough timer resolution (%d,%d)!", caps.wPeriodMin, caps.wPeriodMax);
        return 0;
    }
    return caps.wPeriodMin;
}

} // namespace

uint32_t clkElapsedBetween(uint32_t start, uint32_t reading)
{
    if (reading >= start)
        return reading - start;
    // With start 5000, a reading of 4800 is jitter and gives 0. With start 4294967000, a reading
    // of 500 is a wrap, and unsigned arithmetic gives 795.
    return start - reading <= kLargestJitter ? 0 : reading - start - 1;
}

uint32_t clkState::clkReadTimer() const
{
    if (millisecondsPerCount == 0)
        return timeGetTime();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    // Converting a double too large for 32 bits straight to uint32_t is undefined. Going through
    // int64_t keeps the low 32 bits instead, so the result wraps about every 49.7 days.
    return static_cast<uint32_t>(static_cast<int64_t>(static_cast<double>(count.QuadPart) * millisecondsPerCount));
}

void clkState::restart()
{
    // Soon after the timer's zero this can wait for about a second, until the reading reaches
    // 1001.
    do {
        Sleep(1);
        start = clkReadTimer();
    } while (start < kEarliestStart);
    lastTick = frameTime = 0;
}

void clkState::tick()
{
    frameTime = sinceLastTick();
    // Adding the same difference keeps the sum of the frame times equal to the clock: from 100 to
    // a reading of 116, the frame is 16 and the tick 116.
    lastTick += frameTime;
}

void clkClockClass::clkInit()
{
    Lock lock{m_Lock};
    m_State = {};
    if (LARGE_INTEGER frequency; QueryPerformanceFrequency(&frequency)) {
        // A counter running at 10 MHz gives 0.0001. A value other than 0 also tells `clkReadTimer`
        // to use the counter.
        m_State.millisecondsPerCount = 1000.0 / static_cast<double>(frequency.QuadPart);
        m_State.granularity = 1;
    } else {
        m_State.granularity = multimediaTimerPeriod();
    }
    if (m_State.granularity == 0)
        return;
    // Asked for with the performance counter too, since it also makes Sleep finer. `clkShutdown`
    // must end the period with the same value, so `granularity` has to stay unchanged until then.
    timeBeginPeriod(m_State.granularity);
    m_State.minFrameTime = m_State.granularity;
    clkReset();
}

void clkClockClass::clkShutdown()
{
    Lock lock{m_Lock};
    timeEndPeriod(m_State.granularity);
}

void clkClockClass::clkSetMinFrameTime(uint32_t milliseconds)
{
    Lock lock{m_Lock};
    m_State.minFrameTime = milliseconds;
}

void clkClockClass::clkSetFixedStep(int on, uint32_t milliseconds)
{
    Lock lock{m_Lock};
    // Zero means off, so switching the step on with 0 milliseconds leaves it off.
    m_State.fixedStep = on ? milliseconds : 0;
}

uint32_t clkClockClass::clkGetTime()
{
    Lock lock{m_Lock};
    return m_State.lastTick;
}

float clkClockClass::clkGetSeconds()
{
    return static_cast<float>(clkGetTime()) * kSecondsPerMillisecond;
}

uint32_t clkClockClass::clkGetFrameTime()
{
    Lock lock{m_Lock};
    return m_State.frameTime;
}

float clkClockClass::clkGetFrameSeconds()
{
    return static_cast<float>(clkGetFrameTime()) * kSecondsPerMillisecond;
}

float clkClockClass::clkGetFrameRate()
{
    const float seconds = clkGetFrameSeconds();
    // A frame of 16 ms gives 62.5. Without a measured frame the answer is -1, which avoids a
    // division by zero.
    return seconds > 0 ? 1 / seconds : -1;
}

void clkRegister(intIInterfaceManagerClass& manager)
{
    // The clock is started before it is registered, so nobody can fetch it unprepared.
    g_Clock.clkInit();
    intRegister<clkIClockClass>(manager, g_Clock);
}

void clkUnregister(intIInterfaceManagerClass& manager)
{
    g_Clock.clkShutdown();
    manager.intUnregisterInterface(clkIClockClass::kCode);
}
