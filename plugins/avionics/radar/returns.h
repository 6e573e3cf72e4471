#pragma once

#include "plugins/avionics/common/engine.h"
#include "plugins/avionics/radar/state.h"

// How strongly a target answers the radar. Returns run from 0 to 120.

/// What every target returns below the realistic level.
inline constexpr float kFullReturn = 100;

/// An object as it lies to the antenna.
struct avnSighting
{
    objIObjectClass& object;
    objIObjectDetectClass& detect;
    WorldPosition position;
    Vector3 offset; ///< from the antenna, in world axes
    float distanceSquared;
};

/// None for an object that sensors cannot see, or that is outside the world.
std::optional<avnSighting> avnRadarSight(const avnEngine& engine, const avnRadarState& radar, objIObjectClass& object);

/// The radar equation; `constant` is one of `avnRadarStrengthConstant`.
float avnRadarReturnStrength(float distanceSquared, float crossSection, float constant);

/// What is left for a searching radar after range, ground clutter and jamming, which may take it below 0. None when
/// that is too weak to be seen.
std::optional<float> avnRadarSearchReturn(const avnEngine& engine, const avnRadarState& radar,
                                          const avnSighting& target);
/// The same for a tracking radar.
std::optional<float> avnRadarTrackReturn(const avnEngine& engine, const avnRadarState& radar,
                                         const avnSighting& target);
