#pragma once

/// Comes due once a period, and at most once a frame. What a frame runs over counts toward the next period.
struct avnIntervalTimer
{
    /// True when it came due.
    bool advance(float dt)
    {
        elapsed += dt;
        const bool due = period < elapsed;
        if (due)
            elapsed -= period;
        return due;
    }

    float period = 0;
    float elapsed = 0;
};

/// Is lit for one period and dark for the next.
struct avnFlasher
{
    void advance(float dt)
    {
        if (timer.advance(dt))
            lit = !lit;
    }

    avnIntervalTimer timer;
    bool lit = false;
};
