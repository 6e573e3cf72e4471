#pragma once

#include "engine/calendar_date.h"
#include "engine/flag_set.h"
#include "engine/layout.h"
#include "engine/vector.h"

#include <cstddef>
#include <cstdint>

// The object manager owns these records and hands them out by address. One that has no asserted size may go on behind
// its last field.

class iniFileClass;

/// What an aircraft's radar sends and what its warning receiver hears. Frequencies are gigahertz.
struct RadarEmissionRecord
{
    std::byte reserved0[140];
    float lowestReceivedFrequency;
    float highestReceivedFrequency;
    float searchFrequency;
    float trackFrequency;
    std::byte reserved156[4];
    int16_t searchActivity; ///< what `objGetRadarActivity` answers for a search signal
    int16_t trackActivity;
    std::byte reserved164[2];
    int16_t receivesActivity; ///< nonzero when the receiver hears signals that show activity
};
ENGINE_OFFSET(RadarEmissionRecord, lowestReceivedFrequency, 140);
ENGINE_OFFSET(RadarEmissionRecord, highestReceivedFrequency, 144);
ENGINE_OFFSET(RadarEmissionRecord, searchFrequency, 148);
ENGINE_OFFSET(RadarEmissionRecord, trackFrequency, 152);
ENGINE_OFFSET(RadarEmissionRecord, searchActivity, 160);
ENGINE_OFFSET(RadarEmissionRecord, trackActivity, 162);
ENGINE_OFFSET(RadarEmissionRecord, receivesActivity, 166);

enum class AircraftFlag : uint32_t
{
    CarrierCapable = 0x4
};
using AircraftFlags = FlagSet<AircraftFlag>;

/// Both days belong to it.
struct ServicePeriod
{
    CalendarDate start;
    CalendarDate end;
};

struct AircraftRecord
{
    std::byte reserved0[516];
    wchar_t folder[kRecordTextLength];
    std::byte reserved1036[704];
    AircraftFlags flags;
    std::byte reserved1744[28];
    wchar_t serviceName[kRecordNameLength];
    ServicePeriod firstPeriod;
    ServicePeriod secondPeriod;
    std::byte reserved1948[2];
    int16_t hasSecondPeriod; ///< the second period counts when this is above 0
    std::byte reserved1952[232];
    RadarEmissionRecord emission;
    std::byte reserved2352[3212];
    iniFileClass* ini; ///< the type's data file; may be null
};
ENGINE_OFFSET(AircraftRecord, folder, 516);
ENGINE_OFFSET(AircraftRecord, flags, 1740);
ENGINE_OFFSET(AircraftRecord, serviceName, 1772);
ENGINE_OFFSET(AircraftRecord, firstPeriod.start, 1900);
ENGINE_OFFSET(AircraftRecord, firstPeriod.end, 1912);
ENGINE_OFFSET(AircraftRecord, secondPeriod.start, 1924);
ENGINE_OFFSET(AircraftRecord, secondPeriod.end, 1936);
ENGINE_OFFSET(AircraftRecord, hasSecondPeriod, 1950);
ENGINE_OFFSET(AircraftRecord, emission, 2184);
ENGINE_OFFSET_32(AircraftRecord, ini, 5564);

enum class GroundObjectFlag : uint32_t
{
    Marked = 0x80, ///< menus offer these types in a list of their own
    Stationary = 0x200,
};
using GroundObjectFlags = FlagSet<GroundObjectFlag>;

/// The categories that carry a radar; the engine has more.
enum class GroundCategory : int16_t
{
    Gun = 7,
    MobileGun = 8,
    MissileRadar = 9,
    MissileLauncher = 10,
    EarlyWarningRadar = 11,
    MobileMissileLauncher = 12,
    Warship = 16,
};

struct GroundObjectRecord
{
    std::byte reserved0[1792];
    GroundObjectFlags flags;
    std::byte reserved1796[1248];
    GroundCategory category;
    std::byte reserved3046[278];
    iniFileClass* ini; ///< the type's data file; may be null
};
ENGINE_OFFSET(GroundObjectRecord, flags, 1792);
ENGINE_OFFSET(GroundObjectRecord, category, 3044);
ENGINE_OFFSET_32(GroundObjectRecord, ini, 3324);

/// Any other value falls like a bomb.
enum class WeaponType : int32_t
{
    Bomb = 0,
    Rocket = 1
};

/// In kilograms, metres and seconds; the motor's accelerations are in units of gravity.
struct WeaponRecord
{
    std::byte reserved0[664];
    WeaponType type;
    std::byte reserved668[20];
    float mass;
    std::byte reserved692[4];
    float length; ///< also the diameter of the bounding sphere
    std::byte reserved700[4];
    float referenceArea;
    float subsonicDragCoefficient;
    float baseDragFactor;
    std::byte reserved716[308];
    float launchTime; ///< from release to ignition; 0 or less for none
    float burnTime;
    float burnAcceleration;
    std::byte reserved1036[660];
    float secondBurnTime; ///< 0 or less for a motor with one phase
    float secondBurnAcceleration;
};
ENGINE_OFFSET(WeaponRecord, type, 664);
ENGINE_OFFSET(WeaponRecord, mass, 688);
ENGINE_OFFSET(WeaponRecord, length, 696);
ENGINE_OFFSET(WeaponRecord, referenceArea, 704);
ENGINE_OFFSET(WeaponRecord, subsonicDragCoefficient, 708);
ENGINE_OFFSET(WeaponRecord, baseDragFactor, 712);
ENGINE_OFFSET(WeaponRecord, launchTime, 1024);
ENGINE_OFFSET(WeaponRecord, burnTime, 1028);
ENGINE_OFFSET(WeaponRecord, burnAcceleration, 1032);
ENGINE_OFFSET(WeaponRecord, secondBurnTime, 1696);
ENGINE_OFFSET(WeaponRecord, secondBurnAcceleration, 1700);

/// Metres.
struct GunSightRecord
{
    std::byte reserved0[1196];
    float minRange;
    float maxRange;
    float defaultRange; ///< used without a radar lock
};
ENGINE_OFFSET(GunSightRecord, minRange, 1196);
ENGINE_OFFSET(GunSightRecord, maxRange, 1200);
ENGINE_OFFSET(GunSightRecord, defaultRange, 1204);

struct GunAmmunitionRecord
{
    std::byte reserved0[392];
    float muzzleSpeed; ///< metres per second
    float mass;        ///< kilograms
    std::byte reserved400[16];
    float dragArea; ///< square metres
};
ENGINE_OFFSET(GunAmmunitionRecord, muzzleSpeed, 392);
ENGINE_OFFSET(GunAmmunitionRecord, mass, 396);
ENGINE_OFFSET(GunAmmunitionRecord, dragArea, 416);

enum class CameraFlag : uint32_t
{
    TrackingGate1 = 0x1,    ///< four lines from the edges to the gate
    TrackingGate2 = 0x2,    ///< four corner dots
    TrackingGate3 = 0x4,    ///< four lines across the whole picture
    GimbalDisplay1 = 0x100, ///< a cross
    GimbalDisplay2 = 0x200, ///< a dot
    InfraredImage = 0x10000,
    BypassFilter = 0x20000,
    DualFieldOfView = 0x40000,
    ShowTargetId = 0x80000,
    SightTurnsWithElevation = 0x100000,
    OnWeapon = 0x10000000, ///< the position counts from the store that carries the camera
};
using CameraFlags = FlagSet<CameraFlag>;

/// The camera in the nose of a guided weapon.
struct SeekerRecord
{
    std::byte reserved0[16];
    float fieldOfView; ///< degrees
    float gimbalLimit; ///< degrees to each side
    float trackRate;   ///< degrees per second
    std::byte reserved28[24];
    CameraFlags flags;
};
ENGINE_OFFSET(SeekerRecord, fieldOfView, 16);
ENGINE_OFFSET(SeekerRecord, gimbalLimit, 20);
ENGINE_OFFSET(SeekerRecord, trackRate, 24);
ENGINE_OFFSET(SeekerRecord, flags, 52);

/// A camera that an aircraft carries.
struct avnCameraRecord
{
    CameraFlags flags;
    Vector3 position;        ///< from the aircraft's origin, in the aircraft's axes
    Attitude angles;         ///< at rest: pitch is the elevation, heading the azimuth, and roll is not used
    float fieldOfView;       ///< degrees
    float searchFieldOfView; ///< degrees; used with `DualFieldOfView` until there is a target
    wchar_t sightTexture[kRecordNameLength];
    wchar_t searchTexture[kRecordNameLength];
    std::byte reserved292[132];
    float gimbalLimit; ///< degrees to each side
    float maxRange;    ///< metres
    float trackRate;   ///< degrees per second
};
ENGINE_OFFSET(avnCameraRecord, position, 4);
ENGINE_OFFSET(avnCameraRecord, angles, 16);
ENGINE_OFFSET(avnCameraRecord, fieldOfView, 28);
ENGINE_OFFSET(avnCameraRecord, searchFieldOfView, 32);
ENGINE_OFFSET(avnCameraRecord, sightTexture, 36);
ENGINE_OFFSET(avnCameraRecord, searchTexture, 164);
ENGINE_OFFSET(avnCameraRecord, gimbalLimit, 424);
ENGINE_OFFSET(avnCameraRecord, maxRange, 428);
ENGINE_OFFSET(avnCameraRecord, trackRate, 432);
static_assert(sizeof(avnCameraRecord) == 436);
