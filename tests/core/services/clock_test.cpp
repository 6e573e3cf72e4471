/*
 * Checks how the clock measures time between readings and how long it holds a frame, using real
 * waits in milliseconds.
 */
#include "core/services/clock.h"

#include <gtest/gtest.h>

namespace {

// A busy machine can make any frame longer, so these tests look only at lower bounds.
class Clock : public testing::Test
{
protected:
    Clock() { m_Clock.clkInit(); }
    ~Clock() override { m_Clock.clkShutdown(); }

    clkClockClass m_Clock;
};

TEST_F(Clock, ASmallStepBackIsNoTimeAndALargeOneIsAWrap)
{
    // Going from 2000 back to 1500 counts as no time. The last pair is a wrap: 9 up to UINT32_MAX
    // plus 20 makes 29.
    EXPECT_EQ(clkElapsedBetween(2000, 2300), 300u);
    EXPECT_EQ(clkElapsedBetween(2000, 1500), 0u);
    EXPECT_EQ(clkElapsedBetween(UINT32_MAX - 9, 20), 29u);
}

TEST_F(Clock, HoldsAFrameToItsMinimumTime)
{
    m_Clock.clkSetMinFrameTime(16);
    const uint32_t before = m_Clock.clkGetTime();
    m_Clock.clkUpdate();
    EXPECT_GE(m_Clock.clkGetFrameTime(), 16u);
    EXPECT_EQ(m_Clock.clkGetTime() - before, m_Clock.clkGetFrameTime());
    EXPECT_FLOAT_EQ(m_Clock.clkGetFrameRate(), 1000.0f / m_Clock.clkGetFrameTime());
}

TEST_F(Clock, ALateFrameLastsUntilTheNextWholeStep)
{
    // After 45 ms the 40 ms step has been missed, so the frame must last until 80.
    m_Clock.clkSetFixedStep(1, 40);
    Sleep(45);
    m_Clock.clkUpdate();
    EXPECT_GE(m_Clock.clkGetFrameTime(), 80u);
}

TEST_F(Clock, WaitsFromTheLastUpdate)
{
    // Longer than the frame before, so that frame's time cannot satisfy the check by itself.
    const uint32_t longer = m_Clock.clkGetFrameTime() + 30;
    m_Clock.clkWait(longer);
    m_Clock.clkUpdate();
    EXPECT_GE(m_Clock.clkGetFrameTime(), longer);
}

} // namespace
