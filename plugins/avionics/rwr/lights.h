#pragma once

#include "plugins/avionics/rwr/emitter.h"

/// The warning receiver's lights. They start dark in every pass over the emitters.
struct avnRWRLights
{
    /// Switches on those that the emitter calls for.
    void lightFor(const avnEmitter& emitter, const avnRWRSettings& settings);
    /// After the last emitter: puts out those that flash, while the lock flasher is dark.
    void flash(const avnRWRSettings& settings);

    bool airThreat = false;
    bool spare = false; ///< nothing lights it
    bool groundTrack = false;
    bool sam = false;
    bool lowBand = false;
    bool middleBand = false;
    bool highBand = false;
    bool launch = false;
    bool lock = false;
    bool search = false;
    bool unknownThreat = false;

    // No lights, but what decides whether the air threat light and the SAM light flash.
    bool lockedFromAir = false;
    bool lockedFromGround = false;
};
