/*
 * Decides in two steps whether a radar is heard, and as what. The first step finds out what the
 * object's radar is doing to the listener and how strongly. The second takes that signal, holds it
 * against the receiver's bands and works out where the emitter belongs on the display.
 */
#include "plugins/avionics/rwr/emitter.h"

#include "engine/object_info.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

namespace {

std::optional<avnThreatLevel> threatLevelOf(RadarSignal signal)
{
    switch (signal) {
    case RadarSignal::Search:
        return avnThreatLevel::Search;
    case RadarSignal::TrackWhileScan:
    case RadarSignal::Track:
        return avnThreatLevel::Track;
    case RadarSignal::Lock:
        return avnThreatLevel::Lock;
    default:
        return std::nullopt;
    }
}

// Both limits of the band are inclusive. A signal with radar activity also needs a receiver that
// takes activity, whatever its frequency.
bool avnIsInBand(objIObjectDetectClass& radar, RadarSignal signal, const RadarEmissionRecord* bands)
{
    if (!bands)
        return true;
    if (radar.objGetRadarActivity(signal) && !bands->receivesActivity)
        return false;
    const float frequency = radar.objGetRadarFrequency(signal);
    return frequency >= bands->lowestReceivedFrequency && frequency <= bands->highestReceivedFrequency;
}

// An object without an info interface or a record counts as an early warning radar, so while it
// only searches, `isSearchingEarlyWarning` holds for it.
GroundCategory categoryOf(objIObjectClass& groundObject)
{
    auto* info = objQueryInterface<objIObjectInfoClass>(&groundObject);
    const auto* record = info ? objQueryDataRecord<GroundObjectRecord>(*info) : nullptr;
    return record ? record->category : GroundCategory::EarlyWarningRadar;
}

} // namespace

std::optional<avnSignal> avnReceiveSignal(objIObjectClass& object, const avnListener& listener)
{
    if (&object == listener.aircraft || !object.objIsActive())
        return std::nullopt;
    auto* radar = objQueryInterface<objIObjectDetectClass>(&object);
    if (!radar)
        return std::nullopt;

    const RadarSignal kind = radar->objGetRadarSignal(listener.id);
    const auto level = threatLevelOf(kind);
    const float strength = level ? radar->objGetDetectValueD(listener.position, kRadarEmission) : 0;
    // Written as a negation so that a NaN strength is turned away too, along with zero and
    // negative ones.
    if (!(strength > 0))
        return std::nullopt;
    return avnSignal{*radar, kind, *level, strength};
}

std::optional<avnEmitter> avnExamineEmitter(const avnEngine& engine, const avnListener& listener,
                                            objIObjectClass& object, const avnSignal& signal, bool onGround)
{
    objIObjectDetectClass& radar = signal.radar;
    // A lock outside the bands is tried again as a track, at the track's own frequency. With bands
    // from 2 to 8, a lock at 12 whose track is at 6 is heard as a track.
    const bool onlyTrackHeard = signal.kind == RadarSignal::Lock && !avnIsInBand(radar, signal.kind, listener.bands);
    const RadarSignal heard = onlyTrackHeard ? RadarSignal::Track : signal.kind;
    if (!avnIsInBand(radar, heard, listener.bands))
        return std::nullopt;

    WorldPosition position{};
    radar.objGetEmitterPosition(&position, listener.position);
    if (!engine.world->wldCheckPosition(position))
        return std::nullopt;

    const Vector3 offset = position - listener.position;
    // Height is left out, so an emitter straight above has a range of zero. With north up the
    // angle is 0 and the offset keeps its world axes.
    const Vector2 shown = geoRotate2D({offset.x, offset.y}, listener.northUp ? 0 : listener.heading);
    // A lock heard as a track gets the track's level and activity, but keeps the strength measured
    // for the lock.
    return avnEmitter{.radar = radar,
                      .signal = heard,
                      .level = onlyTrackHeard ? avnThreatLevel::Track : signal.level,
                      .strength = signal.strength,
                      .category = onGround ? std::optional{categoryOf(object)} : std::nullopt,
                      .harmless = engine.mission->msnGetEmitterState(&object) != 0,
                      .guidesMissile = radar.objGetRadarActivity(heard) != 0,
                      .direction = geo2Normalize(shown),
                      .range = geo2Length(shown)};
}
