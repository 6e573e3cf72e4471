#pragma once

#include "plugins/avionics/radar/returns.h"

// Between the world and the contact table: what the beam finds, what is forgotten, and the locked target's track.

/// The cone that the beam lights in one frame.
struct avnDetectQuery
{
    Vector3 direction; ///< unit vector in world axes
    float cosineLimit;
    float rangeSquared;
};

/// Enters or refreshes the object's contact when it is in the beam and can be seen; else null.
const avnRadarContact* avnRadarDetectObject(const avnEngine& engine, avnRadarState& radar, const avnDetectQuery& query,
                                            objIObjectClass& object);

/// Whether the object is alive and not the own aircraft.
bool avnRadarIsCandidate(const avnRadarState& radar, objIObjectClass& object);

/// Brings azimuth, range and heading up to date with the own heading and the object's.
void avnRadarContactPolar(const avnEngine& engine, const avnRadarState& radar, avnRadarContact& contact);

/// Drops the contacts that are gone or have left the scope.
void avnRadarAgeContacts(const avnEngine& engine, avnRadarState& radar);

/// Points the antenna at the locked target, measures it and selects its contact. 0, and none of that, when it is lost.
float avnRadarTargetReturn(const avnEngine& engine, avnRadarState& radar);

/// The same, and also measures the closure. False when the target is lost.
bool avnRadarTrackCheck(const avnEngine& engine, avnRadarState& radar);
