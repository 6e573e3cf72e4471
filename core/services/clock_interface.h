#pragma once

#include <cstdint>

/// The frame clock. Times are milliseconds since the reset unless they say seconds, and change only with `clkUpdate`.
class clkIClockClass
{
public:
    static constexpr const wchar_t* kCode = L"CLK";

    virtual void clkReset() = 0;
    virtual void clkSetMinFrameTime(uint32_t milliseconds) = 0;
    virtual uint32_t clkGetTime() = 0;
    virtual float clkGetSeconds() = 0;
    /// Ends a frame, after waiting out its minimum time.
    virtual void clkUpdate() = 0;
    virtual uint32_t clkGetFrameTime() = 0;
    virtual float clkGetFrameSeconds() = 0;
    /// Frames per second; -1 after a frame of no length.
    virtual float clkGetFrameRate() = 0;
    /// Waits until this long after the last update, when the last frame was shorter than that.
    virtual void clkWait(uint32_t milliseconds) = 0;
    /// Makes every frame last a whole number of steps.
    virtual void clkSetFixedStep(int on, uint32_t milliseconds) = 0;

protected:
    ~clkIClockClass() = default;
};
