/*
 * Refreshes the place of the aircraft and its antenna in the radar state, and reports the radar's
 * signal and locked target to the aircraft object.
 */
#include "plugins/avionics/radar/state.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

namespace {

RadarSignal signalOf(RadarMode mode)
{
    switch (mode) {
    case RadarMode::Off:
        return RadarSignal::Off;
    case RadarMode::TrackWhileScan:
    case RadarMode::AirCombat:
        return RadarSignal::TrackWhileScan;
    case RadarMode::SingleTargetTrack:
        return RadarSignal::Track;
    default:
        return RadarSignal::Search;
    }
}

} // namespace

void avnRadarUpdatePosition(avnRadarState& radar)
{
    avnOwnAircraft& own = radar.own;
    own.id = own.object->objGetId();
    // Without a Core interface the place stays as it was, and only the id is fresh.
    if (!own.core)
        return;
    own.core->objGetPosition(&own.position);
    own.core->objGetOrientation(&own.orientation);
    own.angles = geoAnglesFromMatrix(own.orientation);
    // The offset is in the aircraft's axes, so the orientation must be read before it can be
    // turned and added.
    radar.radarPosition = own.position + geoRotateTransposed(own.orientation, radar.settings.radarOffset);
}

void avnRadarNotifyAircraft(const avnRadarState& radar)
{
    if (auto* detect = objQueryInterface<objIObjectDetectClass>(radar.own.object)) {
        detect->objSetRadarTarget(radar.lock.id);
        detect->objSetRadarLockKind(signalOf(radar.mode));
    }
}

void avnRadarDropLock(avnRadarState& radar)
{
    // Cleared before the report below, so that the aircraft is told `kNoObject`. The mode stays,
    // and with it the signal reported.
    radar.lock = {};
    radar.lockedElevation = 0;
    avnRadarNotifyAircraft(radar);
}
