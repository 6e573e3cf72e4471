#pragma once

#include "plugins/avionics/common/engine.h"
#include "plugins/avionics/radar/state.h"

// One frame of each scanning mode: move the antenna, and offer every aircraft to the beam.

void avnRadarScanSearch(const avnEngine& engine, avnRadarState& radar, float dt);

/// Also holds a lock on the selected contact, once the acquisition symbol has reached it.
void avnRadarScanTWS(const avnEngine& engine, avnRadarState& radar, float dt);

/// Answers the contact to lock, or null.
const avnRadarContact* avnRadarScanACM(const avnEngine& engine, avnRadarState& radar, float dt);

/// Moves the acquisition symbol toward the selected contact, or home when there has been none for a while.
void avnRadarMoveAcqSymbol(avnRadarState& radar, float dt);
