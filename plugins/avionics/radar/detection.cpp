/*
 * Decides what the radar sees and keeps its contacts up to date. A search look passes an object
 * through range, beam, radar return and line of sight; a track look tests the locked target's
 * return, gimbal limits and line of sight. Both end in avnRadarUpdateContact, which counts hits,
 * identifies friends and reports a first detection. Between looks, ageing drops contacts that are
 * gone or out of bounds and places the rest anew from the offset last seen.
 */
#include "plugins/avionics/radar/detection.h"

#include "plugins/avionics/common/relative_position.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

namespace {

constexpr int kHitsToIdentify = 4;

void reportFirstDetection(const avnEngine& engine, const avnRadarState& radar, objIObjectClass& object)
{
    // The flag sits on the object, so later looks post no event while it is set. The data link
    // picks its aircraft by the same flag.
    const uint32_t flags = object.objGetFlags();
    if (flags & engine.flags.detected)
        return;
    engine.mission->msnPostEvent({.observerId = radar.own.id, .objectId = object.objGetId()});
    object.objSetFlags(flags | engine.flags.detected);
}

avnRadarContact& avnRadarUpdateContact(const avnEngine& engine, avnRadarState& radar, const avnSighting& target,
                                       float distance, float strength)
{
    const ObjectRelation relation = engine.mission->msnGetRelation(radar.own.object, &target.object);
    const bool withinTrackRange = radar.settings.trackRange > distance;
    const int id = target.object.objGetId();

    avnRadarContact* contact = radar.contacts.find(id);
    int newHits = 0;
    if (contact) {
        // Several looks within one scan count as one hit. avnRadarTrackSTT raises scanCount before
        // its check, so there each look within track range counts.
        newHits = withinTrackRange && contact->scanStamp != radar.scanCount;
    } else {
        contact = &radar.contacts.add(id);
        // Below Realistic a new contact within track range gets all four hits and is identified at
        // once; otherwise it starts with one, even beyond that range.
        newHits = withinTrackRange && engine.level < AvionicsLevel::Realistic ? kHitsToIdentify : 1;
    }
    contact->hits = std::min(contact->hits + newHits, kHitsToIdentify);
    // Four is also the ceiling, so each further counted scan comes here again and brings friendly
    // up to date.
    if (newHits > 0 && contact->hits == kHitsToIdentify)
        contact->friendly = relation == ObjectRelation::Friendly;

    contact->strength = strength * 0.01f;
    contact->scanStamp = radar.scanCount;
    contact->offset = {target.offset.x, target.offset.y};
    avnRadarContactPolar(engine, radar, *contact);
    reportFirstDetection(engine, radar, target.object);
    return *contact;
}

bool isInBeam(const avnDetectQuery& query, const avnSighting& target)
{
    // Within one unit the offset stays as it is, which avoids dividing by a length near 0.
    const Vector3 direction = target.distanceSquared > 1 ? geoNormalize(target.offset) : target.offset;
    // A larger cosine is a smaller angle: a 5 degree limit is 0.9962, and a target 3 degrees off
    // gives 0.9986.
    return query.cosineLimit <= geoDot(direction, query.direction);
}

bool isWithinGimbalLimits(const avnRadarSettings& settings, geoDirection direction)
{
    return std::fabs(direction.azimuth) <= settings.maxAzimuth && direction.elevation <= settings.maxElevation &&
           direction.elevation >= settings.minElevation;
}

} // namespace

bool avnRadarIsCandidate(const avnRadarState& radar, objIObjectClass& object)
{
    return object.objIsActive() && object.objGetId() != radar.own.id;
}

const avnRadarContact* avnRadarDetectObject(const avnEngine& engine, avnRadarState& radar, const avnDetectQuery& query,
                                            objIObjectClass& object)
{
    if (!avnRadarIsCandidate(radar, object))
        return nullptr;
    // Every aircraft comes here in every frame, so the plain geometry goes before the questions to the engine.
    const auto target = avnRadarSight(engine, radar, object);
    if (!target || !(target->distanceSquared < query.rangeSquared) || !isInBeam(query, *target))
        return nullptr;
    const auto strength = avnRadarSearchReturn(engine, radar, *target);
    if (!strength || !engine.world->wldIsLineOfSightClear(target->position, radar.radarPosition))
        return nullptr;

    const float distance = avnGroundDistance(radar.radarPosition, target->position);
    const avnRadarContact& contact = avnRadarUpdateContact(engine, radar, *target, distance, *strength);
    if (const RadarEmissionRecord* emission = radar.own.emission) {
        target->detect.objNotifyPainted(radar.own.id, RadarSignal::Search, emission->searchFrequency,
                                        emission->searchActivity);
    }
    return &contact;
}

void avnRadarContactPolar(const avnEngine& engine, const avnRadarState& radar, avnRadarContact& contact)
{
    // The offset is the one last seen, so the mark turns with the own heading but does not follow
    // the object; only the heading below is read live.
    const avnPolar polar = avnToPolar(contact.offset, radar.own.angles.heading);
    contact.azimuth = polar.azimuth;
    contact.range = polar.range;
    if (auto* info = objQueryInterface<objIObjectInfoClass>(*engine.objects, contact.objectId))
        contact.heading = info->objGetHeading();
}

void avnRadarAgeContacts(const avnEngine& engine, avnRadarState& radar)
{
    radar.contacts.forEach([&](avnRadarContact& contact) {
        objIObjectClass* object = engine.objects->objGetObject(contact.objectId);
        // Range and azimuth are those of the last refresh, so a contact that this call turns out
        // of the arc goes at the next one.
        if (!object || !object->objIsActive() || radar.currentRange < contact.range ||
            radar.settings.maxAzimuth < std::fabs(contact.azimuth))
            radar.contacts.drop(contact);
        else
            avnRadarContactPolar(engine, radar, contact);
    });
}

float avnRadarTargetReturn(const avnEngine& engine, avnRadarState& radar)
{
    const auto target = radar.lock ? avnRadarSight(engine, radar, *radar.lock.object) : std::nullopt;
    if (!target)
        return 0;
    const auto strength = avnRadarTrackReturn(engine, radar, *target);
    const geoDirection direction = geoDirectionAngles(geoRotate(target->offset, radar.own.orientation));
    // The tests come before the first write, so a lost target leaves the antenna and the locked
    // values as they were.
    if (!strength || !isWithinGimbalLimits(radar.settings, direction) ||
        !engine.world->wldIsLineOfSightClear(target->position, radar.radarPosition))
        return 0;

    radar.antenna.azimuth = direction.azimuth;
    radar.targetElevation = radar.lockedElevation = direction.elevation;
    // This is the slant range, and it also goes to the contact update as the distance, where the
    // search passes the ground distance.
    radar.lockedRange = std::sqrt(target->distanceSquared);
    radar.contacts.select(avnRadarUpdateContact(engine, radar, *target, radar.lockedRange, *strength));
    return *strength;
}

bool avnRadarTrackCheck(const avnEngine& engine, avnRadarState& radar)
{
    const float strength = avnRadarTargetReturn(engine, radar);
    // The velocity difference is taken along the own nose: 300 m/s behind a target flying the same
    // way at 250 m/s gives 50, and a target drawing away ahead gives a negative value.
    if (radar.lock.core && radar.own.core)
        radar.lockedClosure = geoDot(radar.own.velocity() - radar.lock.velocity(), radar.own.orientation.forward);
    return strength > 0;
}
