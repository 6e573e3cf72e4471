/*
 * Works out which warning lights burn, from the emitters heard in one pass. Each emitter can only
 * add lights, so their order does not matter. Once all have been added, the flashing step takes
 * some away again, and it relies on the notes of who holds a lock that the emitters left behind.
 */
#include "plugins/avionics/rwr/lights.h"

namespace {

// A track lights the air threat alone. A lock also lights the lock light, unless the settings keep
// that for threats from the ground.
void lightForAircraft(avnRWRLights& lights, const avnEmitter& emitter, const avnRWRSettings& settings)
{
    lights.airThreat |= emitter.level != avnThreatLevel::Search;
    if (emitter.level == avnThreatLevel::Lock) {
        lights.lockedFromAir = true;
        lights.lock |= !settings.threatLaunchSAMOnly;
    }
}

// Each band is tested by itself: where the limits in the data file cross, a frequency may be both low and high.
void lightForSAM(avnRWRLights& lights, const avnEmitter& emitter, const avnRWRSettings& settings)
{
    const float frequency = emitter.radar.objGetRadarFrequency(emitter.signal);
    lights.sam = true;
    // With limits of 4 and 8, a frequency of 4 is low, 6 is middle and 8 is high.
    lights.lowBand |= frequency <= settings.loBandsMaxFreq;
    lights.middleBand |= frequency > settings.loBandsMaxFreq && frequency < settings.hiBandsMinFreq;
    lights.highBand |= frequency >= settings.hiBandsMinFreq;
}

// The category must be set, which holds because only emitters that have one get here. An early
// warning radar that tracks lights nothing.
void lightForGroundTrack(avnRWRLights& lights, const avnEmitter& emitter, const avnRWRSettings& settings)
{
    switch (*emitter.category) {
    case GroundCategory::Gun:
    case GroundCategory::MobileGun:
        lights.groundTrack = true;
        break;
    case GroundCategory::Warship:
        lights.search = true;
        [[fallthrough]];
    case GroundCategory::MissileRadar:
    case GroundCategory::MissileLauncher:
    case GroundCategory::MobileMissileLauncher:
        lightForSAM(lights, emitter, settings);
        break;
    default:
        break;
    }
}

void lightForGroundObject(avnRWRLights& lights, const avnEmitter& emitter, const avnRWRSettings& settings)
{
    switch (emitter.level) {
    case avnThreatLevel::Search:
        lights.search |=
            emitter.category == GroundCategory::EarlyWarningRadar || emitter.category == GroundCategory::Warship;
        break;
    case avnThreatLevel::Track:
        lightForGroundTrack(lights, emitter, settings);
        break;
    // Unlike a track, a lock lights the SAM and band lights for every category, guns included.
    case avnThreatLevel::Lock:
        lights.lock = lights.lockedFromGround = true;
        lightForSAM(lights, emitter, settings);
        break;
    }
}

} // namespace

void avnRWRLights::lightFor(const avnEmitter& emitter, const avnRWRSettings& settings)
{
    if (emitter.harmless)
        return;
    // Set before the split, so a missile guided from the air counts as much as one from the
    // ground.
    launch |= emitter.guidesMissile;
    if (emitter.category)
        lightForGroundObject(*this, emitter, settings);
    else
        lightForAircraft(*this, emitter, settings);
}

void avnRWRLights::flash(const avnRWRSettings& settings)
{
    if (settings.rings[avnThreatLevel::Lock].flasher.lit)
        return;
    // One light serves all emitters of its kind, so while an aircraft holds a lock, the air threat
    // light also goes dark for others that merely track.
    if (settings.flashActivityOnLaunch) {
        airThreat &= !lockedFromAir;
        sam &= !lockedFromGround;
    }
    lock &= !settings.threatLaunchFlash;
}
