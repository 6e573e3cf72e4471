#pragma once

#include "core/platform/critical_section.h"
#include "core/services/clock_interface.h"
#include "core/services/interface_manager_interface.h"

/// Milliseconds from `start` to `reading` of a 32-bit timer. Up to 500 ms backwards is jitter; more is a wrap.
uint32_t clkElapsedBetween(uint32_t start, uint32_t reading);

/// The clock's timer and what it measured at the last update.
struct clkState
{
    uint32_t clkReadTimer() const;
    uint32_t elapsedNow() const { return clkElapsedBetween(start, clkReadTimer()); }
    uint32_t sinceLastTick() const { return elapsedNow() - lastTick; }

    /// Counts from now.
    void restart();
    /// Ends the frame now.
    void tick();

    /// 0 without the high-resolution counter.
    double millisecondsPerCount = 0;
    uint32_t granularity = 0;
    uint32_t start = 0;
    uint32_t lastTick = 0;
    uint32_t frameTime = 0;
    uint32_t minFrameTime = 0;
    /// 0 while the fixed step is off.
    uint32_t fixedStep = 0;
};

/// Reset, update and wait are defined by each build, in its clock_pacing.cpp.
class clkClockClass final : public clkIClockClass
{
public:
    void clkReset() override;
    void clkSetMinFrameTime(uint32_t milliseconds) override;
    uint32_t clkGetTime() override;
    float clkGetSeconds() override;
    void clkUpdate() override;
    uint32_t clkGetFrameTime() override;
    float clkGetFrameSeconds() override;
    float clkGetFrameRate() override;
    void clkWait(uint32_t milliseconds) override;
    void clkSetFixedStep(int on, uint32_t milliseconds) override;

    void clkInit();
    void clkShutdown();

private:
    CriticalSection m_Lock;
    clkState m_State;
};

void clkRegister(intIInterfaceManagerClass& manager);
void clkUnregister(intIInterfaceManagerClass& manager);
