/*
 * Runs one frame of the search, TWS and ACM scans. Each moves the antenna, builds a cone from its
 * angles and offers the targetable aircraft to avnRadarDetectObject. Search and TWS sweep in
 * azimuth, while ACM nods in elevation and answers a contact to lock. The acquisition symbol moves
 * after the Search and TWS scans, and its onContact flag decides in a later frame whether TWS may
 * take a new lock.
 */
#include "plugins/avionics/radar/scans.h"

#include "plugins/avionics/radar/detection.h"
#include "plugins/avionics/scope/mapping.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

// The antenna is stabilised in roll.
avnDetectQuery avnRadarSetupQuery(const avnRadarState& radar, float elevation, float cosineLimit, float range)
{
    const Attitude& own = radar.own.angles;
    return {.direction = geoFromAngles(own.heading + radar.antenna.azimuth, own.pitch + elevation),
            .cosineLimit = cosineLimit,
            .rangeSquared = range * range};
}

/// Answers the first contact that the beam entered or refreshed, or null.
const avnRadarContact* detectAircraft(const avnEngine& engine, avnRadarState& radar, const avnDetectQuery& query)
{
    const avnRadarContact* first = nullptr;
    avnForEachTargetable(engine, engine.aircraftGroup, [&](objIObjectClass& object) {
        const avnRadarContact* contact = avnRadarDetectObject(engine, radar, query, object);
        // The loop goes on after the first contact, because the other aircraft in the beam must be
        // entered or refreshed too.
        if (!first)
            first = contact;
    });
    return first;
}

/// Answers the angle swept.
float sweepAntenna(avnRadarState& radar, float dt)
{
    const float angle = radar.displaySettings().scanRate * dt;
    if (radar.antenna.sweep(radar.displaySettings(), angle))
        ++radar.scanCount;
    return angle;
}

// A smaller cosine is a wider cone. With a half beam of 2 degrees, a frame that sweeps 6 degrees
// searches 6 degrees to each side.
void searchBar(const avnEngine& engine, avnRadarState& radar, float sweepAngle, float elevation)
{
    radar.targetElevation = geoWrapPi(elevation);
    // In a long frame the beam widens, so that nothing slips through between two of its positions.
    const float cosineLimit = geoMin(std::cos(sweepAngle), radar.displaySettings().cosHalfBeam);
    const float range = geoMin(radar.settings.searchRange, radar.currentRange);
    detectAircraft(engine, radar, avnRadarSetupQuery(radar, elevation, cosineLimit, range));
}

void trackSelectedContact(const avnEngine& engine, avnRadarState& radar)
{
    const avnRadarContact* contact = radar.contacts.selected();
    objIObjectClass* target = contact && !contact->friendly ? engine.objects->objGetObject(contact->objectId) : nullptr;
    // A target that is already locked is kept wherever the symbol is. A newly selected one has to
    // wait for the symbol, and the old lock is dropped meanwhile. Friendly contacts are not
    // tracked.
    if (!target || (target != radar.lock.object && !radar.acquisition.onContact)) {
        avnRadarDropLock(radar);
        return;
    }
    radar.lock = avnObjectRef{target};
    // Put back after the check, so that tracking does not disturb the sweep.
    const float scanAzimuth = radar.antenna.azimuth;
    avnRadarTrackCheck(engine, radar);
    radar.antenna.azimuth = scanAzimuth;
}

} // namespace

void avnRadarScanSearch(const avnEngine& engine, avnRadarState& radar, float dt)
{
    const float sweepAngle = sweepAntenna(radar, dt);
    searchBar(engine, radar, sweepAngle, radar.antenna.elevation);
}

void avnRadarScanTWS(const avnEngine& engine, avnRadarState& radar, float dt)
{
    const float sweepAngle = sweepAntenna(radar, dt);
    trackSelectedContact(engine, radar);
    // The bars centre on the target, and stay where it was last measured while it gives no return.
    searchBar(engine, radar, sweepAngle, radar.antenna.elevation + radar.lockedElevation);
}

const avnRadarContact* avnRadarScanACM(const avnEngine& engine, avnRadarState& radar, float dt)
{
    const avnRadarDisplayClass& display = radar.displaySettings();
    float& elevation = radar.antenna.elevation;
    // The speed is acmMaxPitch per second, so a climb from 0 to the top takes about a second
    // whatever the angle. With 20 degrees, a frame of 0.05 s adds 1 degree. Past the top the beam
    // jumps back to the boresight.
    elevation += dt * display.acmMaxPitch;
    if (elevation > display.acmMaxPitch)
        elevation = radar.settings.boresightElevation;
    radar.targetElevation = elevation;

    const avnRadarContact* first =
        detectAircraft(engine, radar, avnRadarSetupQuery(radar, elevation, display.cosHalfBeam, display.trackRange));
    return first && display.trackRange > first->range ? first : nullptr;
}

void avnRadarMoveAcqSymbol(avnRadarState& radar, float dt)
{
    if (!radar.rangeValid)
        return;
    avnAcquisitionSymbol& symbol = radar.acquisition;
    const avnRadarContact* contact = radar.contacts.selected();
    Vector2 goal = radar.settings.acqResetPosition;
    if (contact) {
        goal = avnScopeMapping{radar}.avnRadarToScopeNormalized(contact->azimuth, contact->range);
        symbol.resetTimer = 0;
    } else {
        symbol.onContact = false;
        symbol.resetTimer += dt;
        // Without a contact the symbol waits where it is until the reset time has passed, and then
        // travels home.
        if (symbol.resetTimer <= radar.settings.acqResetTime)
            return;
    }

    const Vector2 way = goal - symbol.position;
    // The longer axis sets the pace. For a way of (0.3, 0.4) and a step of 0.1 the symbol moves a
    // quarter of it, (0.075, 0.1).
    const float distance = geoMax(std::fabs(way.x), std::fabs(way.y));
    const float step = radar.settings.acqSymbolSpeed * dt;
    // A symbol that has arrived skips the travel and is put on its contact in each frame, so it
    // does not lag behind. The test for a positive distance also prevents a division by zero.
    if (!symbol.onContact && distance > 0 && step <= distance) {
        symbol.position = symbol.position + way * (step / distance);
    } else {
        symbol.position = goal;
        symbol.onContact = contact != nullptr;
    }
}
