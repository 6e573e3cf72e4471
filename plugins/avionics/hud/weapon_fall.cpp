/*
 * Works out where bullets, bombs and rockets come down by stepping position and velocity through
 * gravity and drag until the target's height is passed or a step limit is reached. Each solver
 * starts a Flight from the release, turns away one that is not above the target, sets up its drag
 * and lets the flight run. The last step can overshoot, so impact() slides the point along the
 * final velocity to the target's height. The bullet has its own loop, because it also stops after
 * a set flight time.
 */
#include "plugins/avionics/hud/weapon_fall.h"

#include "engine/environment_system.h"
#include "engine/object_types.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

#include <algorithm>

namespace {

// A fall takes about 100 steps in a vacuum, and one under a parachute ten times as many.
constexpr int kMostFallSteps = 2000;
constexpr int kMostBurnSteps = 100;
constexpr float kBurnStepsPerSecond = 20;

constexpr float kLargestDragFactor = 5;
constexpr float kTransonicMach = 0.8f;
constexpr float kSupersonicMach = 1.2f;
constexpr float kHypersonicMach = 4;

/// How far the flow has gone over from subsonic (0) to sonic (1).
float sonicShare(float mach)
{
    return geoClamp(0, 1, (mach - kTransonicMach) * 5);
}

float baseDrag(float mach)
{
    // The cubic gives about 0.1963 at Mach 1.2, the value the blend below holds from Mach 1 on, so
    // the curve has no jump here.
    if (mach > kSupersonicMach)
        return 0.2957f + mach * (-0.0956f + mach * (0.0111f - 0.0004f * mach));
    const float share = sonicShare(mach);
    return 0.135f * (1 - share) + 0.1963f * share;
}

/// The air at one altitude, as it acts on one rocket.
struct RocketAir
{
    float altitude;
    float machPerSpeed;
    float dragPerCoefficient; ///< the deceleration at 1 m/s with a drag coefficient of 1

    RocketAir(envIEnvironmentSystemClass& environment, float atAltitude, const WeaponRecord& rocket)
        : altitude{atAltitude}
    {
        environment.envSetAltitude(altitude);
        dragPerCoefficient = environment.envGetAirDensity() * (rocket.referenceArea * 0.5f / rocket.mass);
        machPerSpeed = environment.envGetAtmosphereValue();
        environment.envEndQuery();
    }
};

/// A weapon under way. The position is an offset from the release point, but for z: the height above the target.
struct Flight
{
    Vector3 position;
    Vector3 velocity;

    explicit Flight(const WeaponRelease& release)
        : position{0, 0, release.height - release.targetHeight}, velocity{release.velocity}
    {}

    bool isAboveTarget() const { return position.z > 0; }

    /// `dragAt` gives, for a speed, the deceleration divided by that speed's square.
    template <typename Drag>
    void step(float dt, const Vector3& acceleration, Drag dragAt)
    {
        const float speed = geoLength(velocity);
        const Vector3 before = velocity;
        // Drag grows with the square of the speed: one factor is in the velocity itself, the other
        // in the bracket.
        velocity += velocity * (speed * -dt * dragAt(speed)) + acceleration * dt;
        position += velocity * (1.5f * dt) - before * (0.5f * dt);
    }

    template <typename Drag>
    void fall(float gravity, Drag dragAt)
    {
        // Needs a height above 0, which the callers check first. From 2000 m at 9.81 m/s² the
        // vacuum fall takes 20.2 s, so a step is 0.2 s.
        const float vacuumFallTime = std::sqrt(2 * position.z / gravity);
        const float dt = geoClamp(0.05f, 1, vacuumFallTime * 0.01f);
        for (int steps = 0; steps < kMostFallSteps && isAboveTarget(); ++steps)
            step(dt, {0, 0, -gravity}, dragAt);
    }

    /// Where the line of flight meets the target's height; the point reached when it runs level or climbs away.
    Vector2 impact() const
    {
        const bool meets = velocity.z < 0 || (velocity.z > 0 && !isAboveTarget());
        // At 2 m below, falling at 100 m/s, the factor is 0.02 s, so 200 m/s forward takes the
        // point back by 4 m. A falling weapon stopped while still above is carried forward in the
        // same way.
        const Vector3 point = meets ? position - velocity * (position.z / velocity.z) : position;
        const Vector2 ground{point.x, point.y};
        return geo2IsFinite(ground) ? ground : Vector2{};
    }
};

float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

Vector3 avnBulletImpact(const Airspace& air, const WeaponRelease& release, const GunAmmunitionRecord& ammunition,
                        objIBulletDataClass* dragLaw, float range)
{
    Flight bullet{release};
    const Vector3 start{0, 0, finiteOrZero(bullet.position.z)};
    if (!bullet.isAboveTarget())
        return start;

    const float flightTime = range / ammunition.muzzleSpeed;
    const float dt = geoClamp(0.02f, 0.1f, flightTime * 0.05f);
    const int stepCount = std::clamp(truncateTo<int>(std::ceil(flightTime / dt)), 1, kMostFallSteps);

    // The air is read once, at the release height, and holds for the whole flight.
    air.environment.envSetAltitude(release.height);
    const float density = air.environment.envGetAirDensity();
    const float soundSpeed = air.environment.envGetSpeedOfSound();
    air.environment.envEndQuery();
    const float dragPerStep = soundSpeed * (ammunition.dragArea * 0.8f * density) * dt / ammunition.mass;

    auto& [position, velocity] = bullet;
    for (int step = 0; step < stepCount && bullet.isAboveTarget(); ++step) {
        if (dragLaw) {
            const float machSquared = geoDot(velocity, velocity) / (soundSpeed * soundSpeed);
            // The drag law's sign is kept: only a negative factor slows the bullet.
            velocity += velocity * (dragLaw->objGetDragFactor(machSquared) * dragPerStep);
        }
        velocity.z -= dt * air.gravity;
        position += velocity * dt;
    }

    if (!std::isfinite(geoLength(position)))
        return start;
    if (bullet.isAboveTarget())
        return position;
    const Vector2 impact = bullet.impact();
    return {impact.x, impact.y, 0};
}

Vector2 avnBombImpact(const Airspace& air, const WeaponRelease& release, const WeaponRecord& bomb)
{
    Flight flight{release};
    if (!flight.isAboveTarget())
        return {};

    // One density, from halfway between release and target, serves the whole fall: for 3000 m and
    // 200 m it is that at 1600 m.
    const float density = air.environment.envGetAirDensityAt((release.height + release.targetHeight) * 0.5f);
    const float drag = 0.5f * density * bomb.referenceArea / bomb.mass * bomb.subsonicDragCoefficient;
    flight.fall(air.gravity, [drag](float) { return drag; });
    return flight.impact();
}

Vector2 avnRocketImpact(const Airspace& air, const WeaponRelease& release, const WeaponRecord& rocket,
                        const Vector3& thrustDirection)
{
    Flight flight{release};
    if (!flight.isAboveTarget())
        return {};

    const Vector3 gravity{0, 0, -air.gravity};
    // Both drag functions hold this by reference, so replacing it after the first burn changes the
    // air for them too.
    RocketAir around{air.environment, release.height, rocket};
    const auto coasting = [&](float speed) {
        return around.dragPerCoefficient * avnCoastDrag(around.altitude, speed * around.machPerSpeed, rocket);
    };
    const auto burning = [&](float speed) {
        return around.dragPerCoefficient * avnBurnDrag(around.altitude, speed * around.machPerSpeed, rocket);
    };
    const auto burn = [&](float time, float thrust, bool endsAtTargetHeight) {
        // 1.5 s gives 30 steps of 0.05 s; beyond 5 s the count stays at 100 and the steps grow
        // longer.
        const int stepCount = std::clamp(truncateTo<int>(time * kBurnStepsPerSecond), 1, kMostBurnSteps);
        const Vector3 acceleration = thrustDirection * (thrust * air.gravity) + gravity;
        for (int step = 0; step < stepCount && (flight.isAboveTarget() || !endsAtTargetHeight); ++step)
            flight.step(time / stepCount, acceleration, burning);
    };

    if (rocket.launchTime > 0)
        flight.step(rocket.launchTime, gravity, coasting);
    // The first burn runs its full time even below the target's height; impact() then takes the
    // point back along its line.
    burn(rocket.burnTime, rocket.burnAcceleration, false);

    // A rocket 1000 m above a target at 100 m gets the air at 600 m for the rest of its way.
    const float halfwayDown = release.targetHeight + flight.position.z * 0.5f;
    around = {air.environment, halfwayDown, rocket};
    if (rocket.secondBurnTime > 0)
        burn(rocket.secondBurnTime, rocket.secondBurnAcceleration, true);
    if (flight.isAboveTarget())
        flight.fall(air.gravity, coasting);
    return flight.impact();
}

float avnDragFactor(const WeaponRecord& weapon, float altitude)
{
    const double x = altitude;
    const auto factor = static_cast<float>(weapon.baseDragFactor * (1 - 7.27e-10 * x + 6.12e-10 * x * x));
    // At 10000 m the polynomial is about 1.061. In the first metre or so it dips just below 1, and
    // the base factor then stands.
    return factor <= weapon.baseDragFactor ? weapon.baseDragFactor : geoMin(factor, kLargestDragFactor);
}

float avnCoastDrag(float altitude, float mach, const WeaponRecord& weapon)
{
    if (mach <= kTransonicMach)
        return weapon.subsonicDragCoefficient;
    const float factor = avnDragFactor(weapon, altitude);
    // At Mach 1.2 this is 0.7576 + 0.1067 = 0.8643 times the factor, where the blend below ends;
    // beyond Mach 4 it stays level.
    if (mach > kSupersonicMach)
        return factor * (0.9091f / geoMin(mach, kHypersonicMach) + 0.1067f);
    const float share = sonicShare(mach);
    return weapon.subsonicDragCoefficient * (1 - share) + factor * 0.8643f * share;
}

float avnBurnDrag(float altitude, float mach, const WeaponRecord& weapon)
{
    // The base drag does not depend on the weapon: at Mach 0.5 the burn takes 0.5714 * 0.135,
    // about 0.077, off the coefficient.
    return avnCoastDrag(altitude, mach, weapon) - 0.5714f * baseDrag(mach);
}
