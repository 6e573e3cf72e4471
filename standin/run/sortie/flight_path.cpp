/*
 * Works out the aircraft's scripted flight and the fall of a bomb in steps of kStep. poseAt reads
 * pitch, roll, speed and load factor from a table, and flightAt derives heading, velocity and
 * position from them. Each call of flightAt replays the flight from its start, so the same time
 * gives the same state, at a cost that grows with the time.
 */
#include "standin/run/sortie/flight_path.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/world/environment.h"
#include "standin/world/object.h"

#include <algorithm>

namespace standin {

namespace {

constexpr float kStep = 1.0f / 120;
constexpr WorldPosition kStart{0, 0, 800};
constexpr float kStartHeading = 252 * kRadiansPerDegree;

/// Angles are degrees.
struct Pose
{
    float time;
    float pitch;
    float roll;
    float speed;
    float loadFactor;
};

constexpr Pose kPoses[] = {
    {0, 2, -8, 222, 1},    {2, 3, -22, 226, 1.1f},      {5.5f, 2, 16, 234, 1},
    {9, 2, 10, 238, 1},    {11.5f, -7, -20, 242, 0.4f}, {13.5f, -15, -12, 248, 0.7f},
    {15, -15, -8, 254, 1}, {18, 5, 20, 246, 4.2f},      {21, 7, 48, 236, 1.8f},
};

Pose poseAt(float time)
{
    // The first and last poses are left out of the search, so that there is always a pose before
    // the one found, and a time past the table gets the last pair. With the share clamped, the
    // last pose holds from 21 seconds on.
    const Pose* to =
        std::find_if(kPoses + 1, std::end(kPoses) - 1, [&](const Pose& pose) { return pose.time >= time; });
    const Pose* from = to - 1;
    const float share = std::clamp((time - from->time) / (to->time - from->time), 0.0f, 1.0f);
    const auto eased = [&](float Pose::*value) {
        // The curve is flat at both ends, so no value bends sharply at a pose. At 0.5 seconds the
        // share is 0.25, eased to 0.15625, and the speed is 222 + 4 * 0.15625 = 222.625.
        return std::lerp(from->*value, to->*value, share * share * (3 - 2 * share));
    };
    return {time, eased(&Pose::pitch), eased(&Pose::roll), eased(&Pose::speed), eased(&Pose::loadFactor)};
}

} // namespace

FlightState flightAt(float time)
{
    FlightState state{kStart, {}, {.pitch = 0, .heading = kStartHeading, .roll = 0}, 1};
    for (long step = 0; step <= std::lround(time / kStep); ++step) {
        const Pose pose = poseAt(step * kStep);
        // Moves by the velocity of the step before, which is still zero in step 0, so time 0 gives
        // kStart.
        state.position = state.position + state.velocity * kStep;
        state.attitude.pitch = pose.pitch * kRadiansPerDegree;
        state.attitude.roll = pose.roll * kRadiansPerDegree;
        // The rate of a coordinated turn: level wings keep the heading, and a higher speed turns
        // it more slowly.
        state.attitude.heading += kStandardGravity * std::tan(state.attitude.roll) / pose.speed * kStep;
        // The path lies about 2 degrees below the nose, so a pitch of 2 with level wings flies
        // almost level.
        state.velocity =
            geoRotateTransposed(orientationOf(state.attitude), geoFromAngles(0, -kAngleOfAttack)) * pose.speed;
        state.loadFactor = pose.loadFactor;
    }
    return state;
}

WorldPosition groundAhead(float time, Vector2 offset)
{
    const FlightState state = flightAt(time);
    const Vector2 turned = geoRotate2D(offset, -state.attitude.heading);
    return {state.position.x + turned.x, state.position.y + turned.y, 0};
}

void FallingBomb::fall(float seconds)
{
    // Time is rounded to whole steps: 1/60 second makes 2, and less than 1/240 makes none.
    for (long steps = std::lround(seconds / kStep); steps > 0 && !hasLanded(); --steps) {
        const float drag = standardAirDensity(static_cast<float>(position.z)) * kArea * kDragCoefficient / (2 * kMass);
        velocity += (Vector3{0, 0, -kStandardGravity} - velocity * (drag * geoLength(velocity))) * kStep;
        position = position + velocity * kStep;
    }
    // The last step may end below the ground. At exactly 0 hasLanded still holds, so later calls
    // move nothing.
    position.z = std::max(position.z, 0.0);
}

} // namespace standin
