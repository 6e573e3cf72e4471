#pragma once

#include "engine/vector.h"

// The scripted movements of the sortie. Times are seconds from its start, and the ground is level at height 0.

namespace standin {

inline constexpr float kAngleOfAttack = 0.035f;

struct FlightState
{
    WorldPosition position;
    Vector3 velocity;
    Attitude attitude;
    float loadFactor;
};

/// The player's aircraft.
FlightState flightAt(float time);

/// The point on the ground that lies so far to the right of and ahead of the aircraft at that time.
WorldPosition groundAhead(float time, Vector2 offset);

/// A bomb after its release, which falls by its own law so that the avionics' prediction can be held against it.
struct FallingBomb
{
    static constexpr float kMass = 250;
    static constexpr float kArea = 0.06f;
    static constexpr float kDragCoefficient = 0.25f;

    WorldPosition position;
    Vector3 velocity;

    bool hasLanded() const { return position.z <= 0; }
    void fall(float seconds);
};

} // namespace standin
