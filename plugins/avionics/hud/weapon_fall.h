#pragma once

#include "engine/vector.h"

class envIEnvironmentSystemClass;
class objIBulletDataClass;
struct GunAmmunitionRecord;
struct WeaponRecord;

// Where a weapon released now comes down to the target's height, as an offset from the release point in world axes.
// Whatever they are given, the solvers end after a bounded number of steps and answer finite numbers: a flight that
// cannot be worked out ends where it began.

/// What a weapon falls through.
struct Airspace
{
    envIEnvironmentSystemClass& environment;
    float gravity;
};

/// Heights are world z values.
struct WeaponRelease
{
    float height;
    float targetHeight;
    Vector3 velocity;
};

/// Follows the bullet for as long as it needs to cover `range` at its muzzle speed. The answer's z is its height above
/// the target by then: 0 when it came down, and negative for a shot from below. Without `dragLaw` there is no drag.
Vector3 avnBulletImpact(const Airspace& air, const WeaponRelease& release, const GunAmmunitionRecord& ammunition,
                        objIBulletDataClass* dragLaw, float range);

/// (0, 0) for a release that is not above the target.
Vector2 avnBombImpact(const Airspace& air, const WeaponRelease& release, const WeaponRecord& bomb);

/// Likewise. The motor pushes along the unit vector `thrustDirection` all the way.
Vector2 avnRocketImpact(const Airspace& air, const WeaponRelease& release, const WeaponRecord& rocket,
                        const Vector3& thrustDirection);

/// The weapon's base drag factor, which grows with altitude, though not beyond 5.
float avnDragFactor(const WeaponRecord& weapon, float altitude);

/// A rocket's drag coefficient while its motor is off.
float avnCoastDrag(float altitude, float mach, const WeaponRecord& weapon);

/// The same while it burns: the exhaust fills the wake and takes most of the base drag away.
float avnBurnDrag(float altitude, float mach, const WeaponRecord& weapon);
