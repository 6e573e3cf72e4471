#pragma once

#include "plugins/avionics/common/engine.h"
#include "plugins/avionics/common/timers.h"
#include "plugins/avionics/radar/state.h"

/// Puts the aircraft that anyone on the player's side has detected on the scope, once a period.
class avnDataLink
{
public:
    /// The first report comes at once.
    explicit avnDataLink(float period) : m_Timer{.period = period, .elapsed = period} {}

    void avnDataLinkUpdate(const avnEngine& engine, avnRadarState& radar, float dt);

private:
    avnIntervalTimer m_Timer;
};
