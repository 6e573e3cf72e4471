/*
 * Answers the engine's object queries from the plain fields of one `Object`, so whoever fills
 * those fields decides what is read back. Float and int queries look first in the tables of set
 * values and only then derive an answer from the position, the velocity or the optional parts.
 * Interface queries hand out pointers into the object itself, which hold only as long as it does.
 * Damage and radar notifications are merely recorded, and the collision queries all narrow down to
 * one sphere test.
 */
#include "standin/world/object.h"

#include "core/platform/shielded.h"
#include "engine/mission.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/world/environment.h"
#include "standin/world/world.h"

namespace standin {

namespace {

template <typename... Interfaces>
void* findInterface(Object& object, ObjectInterface type)
{
    // The cast to the exact interface matters: each base sits at its own offset in the object, and
    // a `void*` can no longer be adjusted afterwards. The fold stops at the first match and leaves
    // null if no type matches.
    void* found = nullptr;
    ((type == Interfaces::kType && (found = static_cast<Interfaces*>(&object))) || ...);
    return found;
}

template <typename Value>
Value* addressOf(std::optional<Value>& value)
{
    return value ? &*value : nullptr;
}

// Optional parts give null while they are empty. The cockpit is cast to its interface before it
// becomes a `void*`, because the receiver will read it as that interface.
void* findInfoObject(Object& object, InfoObject index)
{
    switch (index) {
    case InfoObject::Seeker:
        return addressOf(object.seeker);
    case InfoObject::SelectedWeapon:
        return object.selectedWeapon;
    case InfoObject::Camera:
        return addressOf(object.camera);
    case InfoObject::DesignatorCamera:
        return addressOf(object.designatorCamera);
    case InfoObject::DesignatorPod:
        return object.designatorPod;
    case InfoObject::GunSight:
        return addressOf(object.gunSight);
    case InfoObject::GunAmmunition:
        return addressOf(object.gunAmmunition);
    case InfoObject::Cockpit:
        return static_cast<objICockpitObjectClass*>(addressOf(object.cockpit));
    default:
        return nullptr;
    }
}

// Projects the point onto the line and clamps the result to the segment. From (0,0,0) to (10,0,0),
// the point (4,3,0) gives 40 / 100 = 0.4 and so (4,0,0), while x = 15 gives 1.5, clamped to the
// end. A segment of no length returns `from`, which avoids a division by zero.
WorldPosition nearestOnSegment(const WorldPosition& point, const WorldPosition& from, const WorldPosition& to)
{
    const Vector3 along = to - from;
    const float lengthSquared = geoDot(along, along);
    return lengthSquared > 0 ? from + along * std::clamp(geoDot(point - from, along) / lengthSquared, 0.0f, 1.0f)
                             : from;
}

} // namespace

ObjectFlags flagsOf(objIObjectClass& object)
{
    return static_cast<ObjectFlag>(object.objGetFlags());
}

Matrix3 orientationOf(const Attitude& attitude)
{
    return avnMakeRotationMatrix(attitude);
}

MaterialData* Cockpit::objGetMeshNodeMaterial(int node)
{
    Node* found = itemAt(nodes, node);
    return found ? &found->material : nullptr;
}

// The position stays as it is. Both fields are set here because neither follows the other later:
// `objUpdate` reads the velocity and leaves the attitude alone.
void Object::fly(float heading, float speed, float pitch)
{
    attitude = {.pitch = pitch, .heading = heading, .roll = 0};
    velocity = geoFromAngles(heading, pitch) * speed;
}

void Object::selectWeapon(WeaponKind kind, SeekerKind seekerKind, int count, objIObjectClass* weapon)
{
    ints[IntValue::WeaponKind] = static_cast<int>(kind);
    ints[IntValue::SeekerKind] = static_cast<int>(seekerKind);
    ints[IntValue::WeaponCount] = count;
    selectedWeapon = weapon;
}

// Clears `*out` first, so a refused or unknown interface leaves null there and returns 0. Types
// listed in `missingInterfaces` are refused although the object implements them.
int Object::objGetInterface(ObjectInterface type, void** out)
{
    *out = nullptr;
    if (std::ranges::find(missingInterfaces, type) == missingInterfaces.end())
        *out = findInterface<objIObjectDetectClass, objIObjectInfoClass, objIObjectCoreClass, objIObjectClass,
                             objIObjectMotionClass, objIObjectMountClass, objIObjectNavigationClass,
                             objIObjectDamageClass, objIObjectCollisionClass, objIObjectControlClass>(*this, type);
    return *out != nullptr;
}

uintptr_t Object::objRelease()
{
    active = false;
    return reinterpret_cast<uintptr_t>(static_cast<objIObjectClass*>(this));
}

void Object::objUpdate(float dt)
{
    if (active)
        position = position + velocity * dt;
}

void Object::objGetDataRecord(const void** out)
{
    // `*out` is written only when a record is held, and then points into the variant, so it is
    // good until another record is emplaced.
    if (!std::holds_alternative<std::monostate>(record))
        std::visit([&](const auto& held) { *out = &held; }, record);
}

float Object::objGetInfoFloatA()
{
    return geoLength(velocity);
}

float Object::objGetFloatValue(FloatValue index)
{
    // A set value wins even when it is 0, since the test is for presence and not for the number.
    if (const auto value = floats.find(index))
        return *value;
    switch (index) {
    case FloatValue::Altitude:
    case FloatValue::HeightAboveGround:
    case FloatValue::WeaponAltitude:
    case FloatValue::WeaponHeightAboveGround:
        return static_cast<float>(position.z);
    case FloatValue::Mach:
    case FloatValue::WeaponMach:
        // The speed of sound is taken at the object's own height, so the same velocity gives
        // another Mach number after a climb.
        return geoLength(velocity) / standardSpeedOfSound(static_cast<float>(position.z));
    case FloatValue::Airspeed:
    case FloatValue::WeaponAirspeed:
        return geoLength(velocity);
    case FloatValue::LoadFactor:
        return 1;
    default:
        return 0;
    }
}

int Object::objGetIntValue(IntValue index)
{
    // As with the floats, a set value hides the derived one: `HasCamera` set to 0 is answered as 0
    // even with a camera present.
    if (const auto value = ints.find(index))
        return *value;
    switch (index) {
    case IntValue::SeekerKind:
        return static_cast<int>(SeekerKind::NoSeeker);
    case IntValue::HeatSeekerTargetId:
        return kNoObject;
    case IntValue::HasCamera:
        return camera.has_value();
    case IntValue::HasDesignator:
        return designatorCamera.has_value();
    case IntValue::HasHomeCarrier:
        return homeCarrier.has_value();
    default:
        return 0;
    }
}

int Object::objGetInfoObject(InfoObject index, void* out)
{
    // This index copies a position into the caller's `WorldPosition`, whereas the others store a
    // pointer, so it must be handled first. Without a home carrier it falls through, finds nothing
    // and returns 0 with `out` untouched.
    if (index == InfoObject::HomeCarrierPosition && homeCarrier) {
        *static_cast<WorldPosition*>(out) = *homeCarrier;
        return 1;
    }
    void* found = findInfoObject(*this, index);
    if (found)
        *static_cast<void**>(out) = found;
    return found != nullptr;
}

float Object::objGetDetectValueD(const WorldPosition&, int emission)
{
    return emission == kRadarEmission && radar.signal != RadarSignal::Off ? radar.strength : 0;
}

RadarSignal Object::objGetRadarSignal(int objectId)
{
    // With target 1002 and a lock, object 1002 is told of the lock and 1003 gets `Off`. With no
    // target, everyone gets the signal.
    return radar.targetId == kNoObject || radar.targetId == objectId ? radar.signal : RadarSignal::Off;
}

float Object::objGetRadarFrequency(RadarSignal signal)
{
    if (signal == RadarSignal::Lock && radar.lockFrequency)
        return *radar.lockFrequency;
    return signal == RadarSignal::Search ? radar.searchFrequency : radar.trackFrequency;
}

void Object::objNotifyPainted(int sourceId, RadarSignal signal, float frequency, int activity)
{
    // The old count is read before the whole record is replaced, so the count runs on while the
    // other fields describe the latest call.
    painted = {painted.count + 1, sourceId, signal, frequency, activity};
}

int Object::objGetNavValue(NavValue index, int, int)
{
    // A target point of 0 still counts as present, because the optional is tested and not its
    // value. Any other index gives 0.
    return index == NavValue::TargetPointId ? route.targetPoint.value_or(kNoTargetPoint)
                                            : index == NavValue::HasTargetPoint && route.targetPoint;
}

void Object::objApplyPointDamage(const WorldPosition& at, const WorldPosition& endPosition, float amount,
                                 int damageValue, int sourceId)
{
    // The hit is only stored; neither `active` nor `damaged` changes.
    wldDamageMessage message = pointDamage(sourceId, at, amount);
    message.endPosition = endPosition;
    message.damageValue = damageValue;
    shielded([&] { damageReceived.push_back(message); });
}

void Object::objApplyBlastDamage(const WorldPosition& at, float amount, float blastRadius, int damageValue,
                                 int sourceId, int blastKind, int, int)
{
    // Drops the last two arguments, so both overloads leave the same kind of message.
    objApplyBlastDamage(at, amount, blastRadius, damageValue, sourceId, blastKind);
}

void Object::objApplyBlastDamage(const WorldPosition& at, float amount, float blastRadius, int damageValue,
                                 int sourceId, int blastKind)
{
    wldDamageMessage message = blastDamage(sourceId, at, amount, blastRadius);
    message.damageValue = damageValue;
    message.blastKind = blastKind;
    shielded([&] { damageReceived.push_back(message); });
}

void Object::objEndObject()
{
    active = false;
    ++timesEnded;
}

int Object::objIsPointNear(const WorldPosition& point, float extra)
{
    // The limit is inclusive: with radius 5 and an extra of 2, a point 7 away is near.
    return geoLength(point - position) <= radius + extra;
}

int Object::objGetSegmentHit(const WorldPosition& from, const WorldPosition& to, WorldPosition* hit)
{
    if (!objIsSegmentHitting(from, to))
        return 0;
    *hit = nearestOnSegment(position, from, to);
    return 1;
}

int Object::objIsSegmentNear(const WorldPosition& from, const WorldPosition& to, float extra)
{
    return objIsPointNear(nearestOnSegment(position, from, to), extra);
}

int Object::objIsSegmentHitting(const WorldPosition& from, const WorldPosition& to)
{
    return objIsSegmentNear(from, to, 0);
}

} // namespace standin
