#pragma once

#include "engine/avionics.h"
#include "engine/object_info.h"
#include "engine/object_motion.h"
#include "engine/object_navigation.h"
#include "plugins/avionics/common/engine.h"

#include <optional>

class objIBulletDataClass;

/// The attached aircraft, and its state in this frame.
struct avnHUDAircraft
{
    avnHUDAircraft() = default;
    explicit avnHUDAircraft(objIObjectClass* aircraft);

    /// Symbols are drawn only while this holds, and use the three interfaces without a test.
    bool isComplete() const { return info && core && navigation; }
    void readState();

    float value(FloatValue index) const { return info->objGetFloatValue(index); }
    bool is(IntValue index) const { return info->objGetIntValue(index) != 0; }
    WorldPosition waypoint() const;
    /// The unit vector along which it moves through the air, in its own axes.
    Vector3 flightPath() const;

    objIObjectClass* object = nullptr;
    objIObjectInfoClass* info = nullptr;
    objIObjectCoreClass* core = nullptr;
    objIObjectNavigationClass* navigation = nullptr;
    const GunSightRecord* gunSight = nullptr;
    const GunAmmunitionRecord* gunAmmunition = nullptr;

    Matrix3 orientation = kIdentityMatrix;
    WorldPosition position{};
    Vector3 velocity{};
    Attitude attitude{};
    SeekerKind seeker = SeekerKind::NoSeeker;
    WeaponKind weapon = WeaponKind::NoWeapon;
    float angleOfAttack = 0;
    float sideslip = 0;
};

/// The radar's locked target. No pointer is null.
struct avnHUDTarget
{
    objIObjectClass* object;
    objIObjectCoreClass* core;
    objIObjectInfoClass* info;
    WorldPosition detectPosition;
};

/// What the aiming symbols tell the flight engine.
struct avnHUDAiming
{
    bool hasSolution = false;
    bool hasPoint = false;
    Vector3 point{}; ///< a unit vector in world axes, toward where the weapon would hit
};

/// What the HUD, the VDI and their symbols share.
struct avnHUDContext
{
    avnHUDContext(const avnEngine& engine, fltIAvionicsClass& avionics) : engine{engine}, avionics{avionics} {}

    /// Reads the state of the aircraft, which must be complete, and of the locked target.
    void readFrame();
    /// The locked target's aspect, as `avnAspectDegrees` gives it. There must be a target.
    float targetAspect() const;
    /// Nothing unless an object has the id and shows to sensors.
    std::optional<WorldPosition> detectPositionOf(int objectId) const;

    const avnEngine& engine;
    fltIAvionicsClass& avionics;

    // The display that is loaded last sets these for both.
    MaterialData material{};
    float gunBoresightAngle = 0;
    float rocketBoresightAngle = 0;
    objIBulletDataClass* bulletData = nullptr;

    avnHUDAircraft own;
    std::optional<avnHUDTarget> target;
    avnHUDAiming aiming;
    float maximumG = 0; ///< the highest that the G meter has shown since loading
};
