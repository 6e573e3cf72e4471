/*
 * Puts detected aircraft on the scope without help from the own beam. Once a period the aircraft
 * are checked for the detected flag, the current range and the azimuth limit, and those that pass
 * get a contact or have theirs moved. The contact table is shared with the own radar's search,
 * which builds on the same entries.
 */
#include "plugins/avionics/radar/data_link.h"

#include "plugins/avionics/radar/detection.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

namespace {

// A report only places a contact: hits, strength and identification are left to the own radar, whatever the relation.
void avnDataLinkEnterContact(const avnEngine& engine, avnRadarState& radar, const avnSighting& target)
{
    engine.mission->msnGetRelation(radar.own.object, &target.object);
    const int id = target.object.objGetId();
    avnRadarContact* contact = radar.contacts.find(id);
    if (!contact) {
        contact = &radar.contacts.add(id);
        // One hit to begin with, so the own radar needs three more counted scans to identify it.
        contact->hits = 1;
    }
    contact->offset = {target.offset.x, target.offset.y};
    avnRadarContactPolar(engine, radar, *contact);
}

void avnDataLinkFilter(const avnEngine& engine, avnRadarState& radar, objIObjectClass& object)
{
    if (!avnRadarIsCandidate(radar, object) || !(object.objGetFlags() & engine.flags.detected))
        return;
    const auto target = avnRadarSight(engine, radar, object);
    // Negated so that a distance that is not a number is turned away too.
    if (!target || !(target->distanceSquared < radar.currentRange * radar.currentRange))
        return;
    const float azimuth = geoDirectionAngles(geoRotate(target->offset, radar.own.orientation)).azimuth;
    if (std::fabs(azimuth) <= radar.settings.maxAzimuth)
        avnDataLinkEnterContact(engine, radar, *target);
}

} // namespace

void avnDataLink::avnDataLinkUpdate(const avnEngine& engine, avnRadarState& radar, float dt)
{
    // While the link is off the timer stands still, since advance() is not reached.
    if (!engine.mission->msnIsDataLinkActive() || !m_Timer.advance(dt))
        return;
    avnForEachTargetable(engine, engine.aircraftGroup,
                         [&](objIObjectClass& object) { avnDataLinkFilter(engine, radar, object); });
}
