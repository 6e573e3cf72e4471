/*
 * Works out the directions in which the HUD's aiming marks lie, as unit vectors in world axes seen
 * from the aircraft. Guns and stores go through the weapon fall functions, which yield an impact
 * relative to the aircraft, while the leading sight uses a simple estimate from range and turn
 * rate. The records that a method reads through own, such as the gun sight and its ammunition,
 * must be there.
 */
#include "plugins/avionics/hud/aiming.h"

#include "plugins/avionics/hud/weapon_fall.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

constexpr float kShortestGunRange = 500;
constexpr float kSightSecondsPerMetre = 0.001f;
constexpr float kTurnLeadFactor = 0.98999995f;
constexpr float kLongestTargetLead = 0.5f;

Airspace airspaceOf(const avnEngine& engine)
{
    return {*engine.environment, engine.gravity};
}

/// How fast the nose swings, in world axes: radians per second, unless the aircraft all but stands.
Vector3 turnRate(const avnHUDAircraft& own)
{
    Vector3 acceleration{};
    if (auto* motion = objQueryInterface<objIObjectMotionClass>(own.object))
        motion->objGetMotionVector(&acceleration);
    // Drops the part along the nose, which changes the speed but not the direction. Without a
    // motion interface the vector stays zero, and so does the turn rate.
    acceleration.y = 0;
    return geoRotateTransposed(own.orientation, acceleration) / geoMax(1, own.info->objGetInfoFloatA());
}

/// How far the locked target moves against the aircraft while the bullets are under way.
Vector3 targetLead(const avnHUDContext& context, float range, float flightTime)
{
    float time = geoMin(kLongestTargetLead, flightTime);
    // Closure is positive while the target draws near, so this is positive while it draws away.
    // The lead time is then cut until the opening is half the range: at range 400, 0.4 s and a
    // closure of -1000, the opening of 400 exceeds 200 and the time becomes 0.2 s.
    const float opening = -context.avionics.fltGetLockedTargetClosure() * time;
    if (opening > range / 2)
        time *= range / 2 / opening;

    Vector3 velocity{};
    context.target->core->objGetVelocity(&velocity);
    return (velocity - context.own.velocity) * time;
}

} // namespace

Vector3 avnBoresightDirection(const avnHUDAircraft& own, float angle)
{
    return geoRotateAxes(own.orientation, angle).forward;
}

Vector3 avnAimGun(const avnHUDContext& context, float targetHeight)
{
    const avnHUDAircraft& own = context.own;
    const Vector3 muzzle = avnBoresightDirection(own, context.gunBoresightAngle) * own.gunAmmunition->muzzleSpeed;
    const WeaponRelease shot{static_cast<float>(own.position.z), targetHeight, own.velocity + muzzle};
    const Vector3 end = avnBulletImpact(airspaceOf(context.engine), shot, *own.gunAmmunition, context.bulletData,
                                        geoMax(kShortestGunRange, own.gunSight->maxRange));
    // The z of the end point counts from the target's height, and the subtraction makes it
    // relative to the aircraft. From 1000 over a target at 200, an end z of 0 gives -800, and a
    // bullet that ends 300 higher gives -500.
    return geoNormalize({end.x, end.y, end.z - (shot.height - targetHeight)});
}

Vector3 avnAimStore(const avnHUDContext& context, const WeaponRecord& store, float targetHeight)
{
    const avnHUDAircraft& own = context.own;
    const Airspace air = airspaceOf(context.engine);
    const WeaponRelease release{static_cast<float>(own.position.z), targetHeight, own.velocity};
    const Vector2 impact =
        store.type == WeaponType::Rocket
            ? avnRocketImpact(air, release, store, avnBoresightDirection(own, context.rocketBoresightAngle))
            : avnBombImpact(air, release, store);
    return geoNormalize({impact.x, impact.y, targetHeight - release.height});
}

Vector3 avnAimLeadingSight(const avnHUDContext& context)
{
    const avnHUDAircraft& own = context.own;
    const GunSightRecord& sight = *own.gunSight;
    const bool isTracking = context.target && context.avionics.fltGetRadarMode() == RadarMode::SingleTargetTrack;
    const float range = isTracking
                            ? geoClamp(sight.minRange, sight.maxRange, context.avionics.fltGetLockedTargetRange())
                            : sight.defaultRange;
    const float flightTime = range * kSightSecondsPerMetre;

    // Turn rate times flight time is an angle, and times range a distance, so the mark trails
    // behind the turn. At 800 m the flight takes 0.8 s, and 0.1 radians per second shift the aim
    // by about 63 m.
    Vector3 aim = own.orientation.forward * range - turnRate(own) * (flightTime * kTurnLeadFactor * range);
    aim.z -= flightTime * flightTime / 2 * context.engine.gravity;
    // Subtracting the target's motion puts the mark where the target is now if the bullets are to
    // meet it later.
    if (isTracking && context.engine.level == AvionicsLevel::Easy)
        aim = aim - targetLead(context, range, flightTime);
    return geoNormalize(aim);
}
