/*
 * Collects what the symbols need to know about the aircraft and its locked target. The aircraft's
 * interfaces are looked up once, at construction, while readFrame refreshes its motion, weapon
 * state and target. The symbols then share that one snapshot until the next call.
 */
#include "plugins/avionics/hud/context.h"

#include "engine/object_detect.h"
#include "plugins/avionics/common/relative_position.h"
#include "plugins/support/geometry/angles.h"

namespace {

std::optional<avnHUDTarget> findTarget(objIObjectManagerClass& objects, int id)
{
    objIObjectClass* object = id == kNoObject ? nullptr : objects.objGetObject(id);
    auto* core = objQueryInterface<objIObjectCoreClass>(object);
    auto* info = objQueryInterface<objIObjectInfoClass>(object);
    const auto position = avnDetectPositionOf(objQueryInterface<objIObjectDetectClass>(object));
    // One missing part means no target at all, which lets users of the target follow its pointers
    // untested.
    if (!core || !info || !position)
        return std::nullopt;
    return avnHUDTarget{.object = object, .core = core, .info = info, .detectPosition = *position};
}

} // namespace

avnHUDAircraft::avnHUDAircraft(objIObjectClass* aircraft)
    : object{aircraft},
      info{objQueryInterface<objIObjectInfoClass>(aircraft)},
      core{objQueryInterface<objIObjectCoreClass>(aircraft)},
      navigation{objQueryInterface<objIObjectNavigationClass>(aircraft)}
{}

void avnHUDAircraft::readState()
{
    // Both records are asked for in each frame until the gun sight's turns up, and then kept. The
    // ammunition record may still be null, so it needs its own test.
    if (!gunSight) {
        gunSight = objQueryInfoObject<InfoObject::GunSight>(*info);
        gunAmmunition = objQueryInfoObject<InfoObject::GunAmmunition>(*info);
    }
    core->objGetOrientation(&orientation);
    core->objGetPosition(&position);
    core->objGetVelocity(&velocity);
    core->objGetCoreValueB(&attitude);
    seeker = objGetSeekerKind(*info);
    weapon = objGetWeaponKind(*info);
    angleOfAttack = value(FloatValue::AngleOfAttack);
    sideslip = value(FloatValue::Sideslip);
}

WorldPosition avnHUDAircraft::waypoint() const
{
    WorldPosition place{};
    navigation->objGetWaypointPosition(&place);
    return place;
}

Vector3 avnHUDAircraft::flightPath() const
{
    // The angle of attack is negated because the second angle counts upward: at 8 degrees, without
    // sideslip, the path lies 8 degrees below the nose.
    return geoFromAngles(sideslip, -angleOfAttack);
}

void avnHUDContext::readFrame()
{
    own.readState();
    // Looked up afresh by id, so a lost lock empties the target.
    target = findTarget(*engine.objects, avionics.fltGetLockedTargetId());
}

float avnHUDContext::targetAspect() const
{
    Matrix3 orientation = kIdentityMatrix;
    target->core->objGetOrientation(&orientation);
    return avnAspectDegrees(own.position, target->detectPosition, orientation);
}

std::optional<WorldPosition> avnHUDContext::detectPositionOf(int objectId) const
{
    // Lets callers pass kNoObject for "no target" without a test of their own.
    if (objectId == kNoObject)
        return std::nullopt;
    return avnDetectPositionOf(objQueryInterface<objIObjectDetectClass>(*engine.objects, objectId));
}
