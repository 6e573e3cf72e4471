#pragma once

#include "engine/object.h"
#include "engine/object_records.h"
#include "engine/vector.h"

#include <cstdint>

class objICockpitObjectClass;

/// In metres, metres per second and radians. Aircraft answer these, except the four `Weapon` values.
enum class FloatValue : int32_t
{
    Altitude = 0, ///< barometric
    HeightAboveGround = 1,
    Mach = 2,
    Airspeed = 3,
    WeaponAltitude = 8, ///< 8 to 11 are what a weapon object answers in place of 0 to 3
    WeaponHeightAboveGround = 9,
    WeaponMach = 10,
    WeaponAirspeed = 11,
    AngleOfAttack = 18,
    Sideslip = 19,
    LoadFactor = 20,     ///< in G
    MinLaunchRange = 42, ///< of the selected weapon
    MaxLaunchRange = 43,
    SteeringError = 83,
    GlideslopeDeviation = 84,
};

/// A value that reads as a statement is nonzero when it holds.
enum class IntValue : int32_t
{
    WeaponDetonated = 5,     ///< asked of a weapon object
    WeaponLaunched = 7,      ///< asked of a weapon object
    OnGround = 27,           ///< an aircraft that starts there has its radar off
    SeekerKind = 37,         ///< of the selected weapon; see `objGetSeekerKind`
    HeatSeekerTargetId = 39, ///< the object that the infrared seeker tracks, or `kNoObject`
    SeekerLocked = 40,       ///< the selected weapon has its target and may be fired
    WeaponKind = 41,         ///< of the selected weapon; see `objGetWeaponKind`
    HasCamera = 48,          ///< see `InfoObject::Camera`
    HasDesignator = 51,      ///< the laser designator is in use; see `InfoObject::DesignatorCamera`
    MasterMode = 54,         ///< see `objGetMasterMode`
    MasterArmOn = 63,
    WeaponCount = 70, ///< rounds or weapons left of the selected weapon
    IsMissile = 81,
    LandingConfiguration = 82,
    HasHomeCarrier = 86, ///< see `InfoObject::HomeCarrierPosition`
    JammerOn = 88,
};

enum class SeekerKind : int32_t
{
    NoSeeker = -1,
    Unguided = 0,
    Laser = 4,
    Television = 5,
    ImagingInfrared = 6,
    Infrared = 10,
    BeamRidingRadar = 11,
    SemiActiveRadar = 12,
    ActiveRadar = 13,
};

/// Guided by nothing: a gun, a free-fall bomb or a rocket.
constexpr bool objIsUnguided(SeekerKind kind)
{
    return kind == SeekerKind::NoSeeker || kind == SeekerKind::Unguided;
}

/// The seeker gives a picture.
constexpr bool objIsElectroOptical(SeekerKind kind)
{
    return kind == SeekerKind::Television || kind == SeekerKind::ImagingInfrared;
}

constexpr bool objIsRadarGuided(SeekerKind kind)
{
    return kind >= SeekerKind::BeamRidingRadar && kind <= SeekerKind::ActiveRadar;
}

/// The seeker of an air-to-air missile.
constexpr bool objIsMissileSeeker(SeekerKind kind)
{
    return kind == SeekerKind::Infrared || objIsRadarGuided(kind);
}

enum class WeaponKind : int32_t
{
    NoWeapon = 0,
    Gun = 1,
    InfraredMissile = 2,
    RadarMissile = 3,
    Bomb = 4,
    Guided = 5,
    AntiRadiationMissile = 6,
    Rocket = 7,
    LaserGuided = 8,
};

/// Any other value counts as `Navigation`.
enum class MasterMode : int32_t
{
    Navigation = 0,
    AirToAir = 1,
    AirToGround = 2
};

/// What `objGetInfoObject` can be asked for. Aircraft answer these, except `Seeker`, which a weapon answers.
enum class InfoObject : int32_t
{
    Seeker = 3,
    SelectedWeapon = 38,
    Camera = 49,
    DesignatorCamera = 52,
    DesignatorPod = 53, ///< the store that carries the designator's camera
    GunSight = 64,
    GunAmmunition = 65,
    Cockpit = 85,
    HomeCarrierPosition = 87,
};

/// An object's instruments and the data of its type.
class objIObjectInfoClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Info;

    /// Like B, a value of the engine's own, which a wrapper only passes through.
    virtual int objGetInfoValueA() = 0;
    virtual int objGetInfoValueB() = 0;

    /// The id that the object's own damage carries as its source, or `kNoObject`.
    virtual int objGetInfoId() = 0;

    /// The record of the object's type, owned by the engine. An object without one leaves `record` untouched.
    virtual void objGetDataRecord(const void** record) = 0;

    /// The true speed, metres per second.
    virtual float objGetInfoFloatA() = 0;

    /// Radians.
    virtual float objGetHeading() = 0;

    /// 0 for an index that the object does not know.
    virtual float objGetFloatValue(FloatValue index) = 0;

    /// 0 for an index that the object does not know.
    virtual int objGetIntValue(IntValue index) = 0;
    virtual int objInfoReservedA(int argument) = 0;

    /// Nonzero when `out` was written. `out` points at a `void*`, which receives a pointer to the `InfoObjectType`
    /// of the index; for `HomeCarrierPosition` alone it points at a `WorldPosition`.
    virtual int objGetInfoObject(InfoObject index, void* out) = 0;

protected:
    ~objIObjectInfoClass() = default;
};

template <InfoObject index>
struct InfoObjectType;

// clang-format off
template <> struct InfoObjectType<InfoObject::Seeker> { using Type = const SeekerRecord; };
template <> struct InfoObjectType<InfoObject::SelectedWeapon> { using Type = objIObjectClass; };
template <> struct InfoObjectType<InfoObject::Camera> { using Type = const avnCameraRecord; };
template <> struct InfoObjectType<InfoObject::DesignatorCamera> { using Type = const avnCameraRecord; };
template <> struct InfoObjectType<InfoObject::DesignatorPod> { using Type = objIObjectClass; };
template <> struct InfoObjectType<InfoObject::GunSight> { using Type = const GunSightRecord; };
template <> struct InfoObjectType<InfoObject::GunAmmunition> { using Type = const GunAmmunitionRecord; };
template <> struct InfoObjectType<InfoObject::Cockpit> { using Type = objICockpitObjectClass; };
// clang-format on

/// The object or record of that index, owned by the engine; null when there is none.
template <InfoObject index>
auto* objQueryInfoObject(objIObjectInfoClass& info)
{
    using Type = typename InfoObjectType<index>::Type;
    void* found = nullptr;
    return info.objGetInfoObject(index, &found) ? static_cast<Type*>(found) : nullptr;
}

/// The record of the object's type, or null. Nothing in it tells its kind: the caller must know the object to be an
/// aircraft (`AircraftRecord`), a ground object (`GroundObjectRecord`) or a weapon (`WeaponRecord`).
template <typename Record>
const Record* objQueryDataRecord(objIObjectInfoClass& info)
{
    const void* record = nullptr;
    info.objGetDataRecord(&record);
    return static_cast<const Record*>(record);
}

inline SeekerKind objGetSeekerKind(objIObjectInfoClass& aircraft)
{
    return static_cast<SeekerKind>(aircraft.objGetIntValue(IntValue::SeekerKind));
}

inline WeaponKind objGetWeaponKind(objIObjectInfoClass& aircraft)
{
    return static_cast<WeaponKind>(aircraft.objGetIntValue(IntValue::WeaponKind));
}

inline MasterMode objGetMasterMode(objIObjectInfoClass& aircraft)
{
    return static_cast<MasterMode>(aircraft.objGetIntValue(IntValue::MasterMode));
}
