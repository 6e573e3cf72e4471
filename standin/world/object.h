/*
 * Declares an engine object whose state is open fields, together with the flags, value tables,
 * radar, route and cockpit that it is built from. Callers set fields directly or through the small
 * helpers, and the interface overrides read them back, so a change shows in the next query. A few
 * overrides write as well: the engine sets the id, flags, activity and radar state, and reports
 * damage and painting. Optional fields double as switches, since an empty one makes the matching
 * query answer that there is nothing.
 */
#pragma once

#include "engine/object_cockpit.h"
#include "engine/object_damage.h"
#include "engine/object_detect.h"
#include "engine/object_info.h"
#include "engine/object_motion.h"
#include "engine/object_navigation.h"
#include "engine/world_manager.h"
#include "standin/names.h"

#include <array>
#include <deque>
#include <optional>
#include <variant>

namespace standin {

/// The masks that the stand-in object manager hands out.
enum class ObjectFlag : uint32_t
{
    // Each flag has a bit of its own, so that masks can be combined with `|` and tested with `&`.
    // A new flag also needs a row in the object manager's table of flag names to be found by name.
    Air = 1 << 0,
    Ground = 1 << 1,
    Missile = 1 << 2,
    Detected = 1 << 3,
    Identified = 1 << 4,
    Awake = 1 << 5,
    Asleep = 1 << 6,
    Lead = 1 << 7,
    Formation = 1 << 8,
    NetObject = 1 << 9,
    RemoteObject = 1 << 10,
    Targetable = 1 << 11,
    PlayerLaunched = 1 << 12,
    PlayerTarget = 1 << 13,
    PlayerObject = 1 << 14,
    NotRendered = 1 << 15,
    WeaponInFlight = 1 << 16,
    Friendly = 1 << 17,
    Enemy = 1 << 18,
};
using ObjectFlags = FlagSet<ObjectFlag>;

/// The flags of any object, a plug-in's too.
ObjectFlags flagsOf(objIObjectClass& object);

/// A positive roll lowers the right wing.
Matrix3 orientationOf(const Attitude& attitude);

/// The values that have been set, by their engine index.
template <typename Index, typename Value>
class ValueTable
{
public:
    // Gives the slot itself, so assigning a number sets the value and assigning `std::nullopt`
    // returns it to the default answer. An index outside the table throws `std::out_of_range`.
    std::optional<Value>& operator[](Index index) { return m_Values.at(static_cast<size_t>(index)); }

    // Unlike `operator[]`, an index outside the table counts as unset here, so a query with an
    // unexpected index gets the default answer instead of an exception.
    std::optional<Value> find(Index index) const
    {
        const std::optional<Value>* value = itemAt(m_Values, static_cast<int>(index));
        return value ? *value : std::nullopt;
    }

private:
    // Holds the indexes 0 to 95; a larger engine index needs a larger array before it can be set.
    std::array<std::optional<Value>, 96> m_Values{};
};

// A node's place in `nodes` is the number that the name search gives and the material query takes,
// so nodes must not be reordered or erased while such numbers are in use.
struct Cockpit final : objICockpitObjectClass
{
    struct Node
    {
        std::wstring name;
        MaterialData material{};
    };
    // Appending to a deque leaves references to its elements valid, so materials handed out
    // earlier survive a later `addNode`. A vector could move them.
    std::deque<Node> nodes;

    MaterialData& addNode(const std::wstring& name) { return nodes.emplace_back(Node{name}).material; }

    int objFindMeshNode(const wchar_t* name) override { return indexOfName(nodes, name, &Node::name); }
    MaterialData* objGetMeshNodeMaterial(int node) override;
};

/// An object's own radar.
struct Radar
{
    // While this is `Off`, the emission strength is answered as 0 whatever `strength` holds.
    RadarSignal signal = RadarSignal::Off;
    int targetId = kNoObject; ///< the one object that gets the signal; without one, all do
    float strength = 100;
    float searchFrequency = 9;
    float trackFrequency = 9;
    std::optional<float> lockFrequency;      ///< without one, a lock is on the track frequency
    std::optional<RadarSignal> activityFrom; ///< this signal and the stronger ones carry missile guidance
    std::wstring name;
    // Both ranges are answered unchanged even while the signal is `Off`.
    float searchRange = 80000;
    float weaponRange = 0;
};

/// The last time that another radar had the object in its beam.
struct Painting
{
    // While this is 0 the other fields are only defaults; each notification adds one and
    // overwrites the rest.
    int count = 0;
    int sourceId = kNoObject;
    RadarSignal signal = RadarSignal::Off;
    float frequency = 0;
    int activity = 0;
};

// Only answers navigation queries. Nothing here steers the object, which keeps to its velocity
// whatever the course or waypoint.
struct Route
{
    int selectedTargetId = kNoObject;
    // Empty means no target point, which is answered as `kNoTargetPoint`; 0 is an ordinary id.
    std::optional<int> targetPoint;
    int waypointIndex = 0;
    WorldPosition waypoint{};
    float course = 0;
};

/// An aircraft, ground object or weapon that answers every object interface from its fields. It has no physics: an
/// update moves it along its velocity.
struct Object final : objIObjectClass,
                      objIObjectCoreClass,
                      objIObjectMotionClass,
                      objIObjectMountClass,
                      objIObjectInfoClass,
                      objIObjectDetectClass,
                      objIObjectNavigationClass,
                      objIObjectDamageClass,
                      objIObjectCollisionClass,
                      objIObjectControlClass
{
    // Assigned through `objSetId` when the object manager lists the object, and `kNoObject` until
    // then.
    int id = kNoObject;
    // Decides whether an update moves the object. Queries are answered in the same way when it is
    // false.
    bool active = true;
    ObjectFlags flags{};
    // Add a type here to make `objGetInterface` refuse it, as for an object that lacks that
    // interface.
    std::vector<ObjectInterface> missingInterfaces;

    // `z` serves as both the altitude and the height above ground.
    WorldPosition position{};
    Vector3 velocity{};
    // Independent of the velocity, so the heading answered may differ from the direction of travel
    // unless `fly` set both.
    Attitude attitude{};
    // Reported as it stands. Updates do not add it to the velocity, nor do they turn the object by
    // `angularRates`.
    Vector3 acceleration{};
    Vector3 angularRates{};
    Vector3 mountOffset{};
    // The object is a sphere of this size around `position` for every collision query.
    float radius = 5;

    float radarCrossSection = 4;
    // Separate from the two strengths below, which are answered even when this is false. A
    // consistent jammer needs both set.
    bool jamming = false;
    float searchJamming = 0;
    float trackJamming = 0;
    Radar radar; ///< the avionics set the signal and target of their own aircraft
    Painting painted;
    Route route;

    int infoId = kNoObject;
    int infoValueA = 0;
    int infoValueB = 0;
    /// Unless set, altitudes, speeds and Mach follow the position and velocity over ground at sea level, the load
    /// factor is 1 and the rest 0.
    ValueTable<FloatValue, float> floats;
    /// Unless set, there is no seeker or seeker target, the `Has` values follow the info objects, and the rest are 0.
    ValueTable<IntValue, int> ints;

    // Held without ownership, like the pod below: the weapon must outlive its use here, or the
    // pointer must be reset to null first.
    objIObjectClass* selectedWeapon = nullptr;
    objIObjectClass* designatorPod = nullptr;
    // Filling one of these makes `objGetInfoObject` succeed for it and hand out its address.
    // Resetting it later leaves such an address dangling.
    std::optional<SeekerRecord> seeker;
    std::optional<avnCameraRecord> camera;
    std::optional<avnCameraRecord> designatorCamera;
    std::optional<GunSightRecord> gunSight;
    std::optional<GunAmmunitionRecord> gunAmmunition;
    std::optional<Cockpit> cockpit;
    std::optional<WorldPosition> homeCarrier;
    /// `record.emplace<WeaponRecord>()` gives a zeroed one.
    std::variant<std::monostate, AircraftRecord, GroundObjectRecord, WeaponRecord> record;

    // Point and blast damage share this list, in order of arrival.
    std::vector<wldDamageMessage> damageReceived;
    // Stays set once any non-null cause has been given; a null cause changes nothing. Received
    // damage messages do not set it.
    bool damaged = false;
    int timesEnded = 0; ///< an object that is ended or destroyed also becomes inactive

    /// Turns the object, wings level, and sets its velocity along its nose.
    void fly(float heading, float speed, float pitch = 0);
    // Leaving out `weapon` clears the pointer from an earlier selection, so the int values can
    // describe a weapon while the info object is absent.
    void selectWeapon(WeaponKind kind, SeekerKind seekerKind, int count, objIObjectClass* weapon = nullptr);
    void setMasterMode(MasterMode mode) { ints[IntValue::MasterMode] = static_cast<int>(mode); }

    int objGetInterface(ObjectInterface type, void** out) override;
    void objSetId(int newId) override { id = newId; }
    int objGetId() override { return id; }
    void objInitialize(objIObjectClass*) override {}
    /// The object belongs to whoever made it, so this only takes it out of play.
    uintptr_t objRelease() override;
    int objIsActive() override { return active; }
    void objSetActive(int on) override { active = on; }
    uint32_t objGetFlags() override { return flags.bits; }
    // Replaces the whole mask, so bits that should stay must be passed again.
    void objSetFlags(uint32_t bits) override { flags.bits = bits; }
    void objUpdate(float dt) override;
    void objReservedA(int) override {}
    void objReservedB() override {}
    void objReservedC() override {}
    int objIsInactive() override { return !active; }
    // Returns the new active state and not the argument: passing 1 makes the object inactive and
    // returns 0.
    int objSetInactive(int inactive) override { return active = !inactive; }
    void* objDeleteThis(unsigned flags) override { return deleteThis(this, flags); }
    void objAttach(objIObjectClass*) override {}
    void objDetach() override {}

    void objGetPosition(WorldPosition* out) override { *out = position; }
    void objGetVelocity(Vector3* out) override { *out = velocity; }
    // Built from the attitude on each call, so there is no stored matrix to keep in step.
    void objGetOrientation(Matrix3* out) override { *out = orientationOf(attitude); }
    void objGetCoreValueB(Attitude* out) override { *out = attitude; }
    /// The values that are the engine's own are one `wchar_t` here: their letter.
    void objGetCoreValueA(void* out) override { *static_cast<wchar_t*>(out) = L'A'; }
    void objGetCoreValueC(void* out) override { *static_cast<wchar_t*>(out) = L'C'; }
    void objGetCoreValueD(void* out) override { *static_cast<wchar_t*>(out) = L'D'; }
    void objGetCoreValueE(void* out) override { *static_cast<wchar_t*>(out) = L'E'; }
    void objGetCoreValueF(void* out) override { *static_cast<wchar_t*>(out) = L'F'; }

    void objGetMotionVector(Vector3* out) override { *out = acceleration; }
    void objGetAngularRates(Vector3* out) override { *out = angularRates; }
    void objGetMountOffset(Vector3* out) override { *out = mountOffset; }

    int objGetInfoValueA() override { return infoValueA; }
    int objGetInfoValueB() override { return infoValueB; }
    int objGetInfoId() override { return infoId; }
    void objGetDataRecord(const void** out) override;
    float objGetInfoFloatA() override;
    float objGetHeading() override { return attitude.heading; }
    float objGetFloatValue(FloatValue index) override;
    int objGetIntValue(IntValue index) override;
    int objInfoReservedA(int) override { return 0; }
    int objGetInfoObject(InfoObject index, void* out) override;

    // All the detect and emitter positions are the object's centre, wherever the observer is.
    void objGetDetectPosition(WorldPosition* out) override { *out = position; }
    void objGetDetectPositionB(WorldPosition* out) override { *out = position; }
    void objGetDetectPositionC(WorldPosition* out, const WorldPosition&) override { *out = position; }
    void objGetEmitterPosition(WorldPosition* out, const WorldPosition&) override { *out = position; }
    float objGetDetectValueA() override { return 0; }
    float objGetDetectValueB() override { return 0; }
    float objGetDetectValueC(const WorldPosition&) override { return 0; }
    float objGetRadarCrossSection(const WorldPosition&) override { return radarCrossSection; }
    float objGetDetectValueD(const WorldPosition&, int emission) override;
    int objDetectReservedA() override { return 0; }
    int objDetectReservedB() override { return 0; }
    RadarSignal objGetRadarSignal(int objectId) override;
    float objGetRadarFrequency(RadarSignal signal) override;
    // Relies on the signals being declared from weak to strong. An unset `activityFrom` gives 0
    // before it is dereferenced.
    int objGetRadarActivity(RadarSignal signal) override { return radar.activityFrom && signal >= *radar.activityFrom; }
    float objGetDetectValueE() override { return 0; }
    float objGetDetectValueF() override { return 0; }
    // An empty name is answered as null. Otherwise the pointer leads into `radar.name` and is good
    // until that string changes.
    const wchar_t* objGetRadarName() override { return radar.name.empty() ? nullptr : radar.name.c_str(); }
    float objGetDetectValueG() override { return radar.searchRange; }
    float objGetDetectValueH() override { return radar.weaponRange; }
    // Leaves the target alone. Signal and target are set by separate calls, so a new signal goes
    // to the earlier target until that is changed too.
    void objSetRadarLockKind(RadarSignal signal) override { radar.signal = signal; }
    void objSetRadarTarget(int objectId) override { radar.targetId = objectId; }
    void objNotifyPainted(int sourceId, RadarSignal signal, float frequency, int activity) override;
    void objDetectReservedC() override {}
    int objDetectReservedD(int) override { return 0; }
    int objIsJamming() override { return jamming; }
    float objGetJammingStrength(const WorldPosition&) override { return searchJamming; }
    float objGetDetectValueI(const WorldPosition&) override { return trackJamming; }
    void objDetectReservedE(int, int, int) override {}
    void objDetectReservedF(int, int, int) override {}
    int objDetectReservedG() override { return 0; }
    int objDetectReservedH(int) override { return 0; }

    int objGetSelectedTargetId() override { return route.selectedTargetId; }
    int objGetNavValue(NavValue index, int waypoint, int options) override;
    int objGetWaypointIndex() override { return route.waypointIndex; }
    void objGetWaypointPosition(WorldPosition* out) override { *out = route.waypoint; }
    float objGetCourse() override { return route.course; }

    int objDamageReservedA() override { return 0; }
    void objSetDamaged(const void* cause) override { damaged = damaged || cause; }
    // Goes through `objEndObject`, so that being destroyed is counted in `timesEnded` like any
    // other end.
    void objDestroy() override { objEndObject(); }
    void objApplyPointDamage(const WorldPosition& at, const WorldPosition& endPosition, float amount, int damageValue,
                             int sourceId) override;
    void objApplyBlastDamage(const WorldPosition& at, float amount, float blastRadius, int damageValue, int sourceId,
                             int blastKind, int, int) override;
    void objApplyBlastDamage(const WorldPosition& at, float amount, float blastRadius, int damageValue, int sourceId,
                             int blastKind) override;
    int objDamageReservedB() override { return 0; }
    void objDamageReservedC(int) override {}
    int objDamageReservedD() override { return 0; }
    void objEndObject() override;

    int objCollisionReservedA() override { return 0; }
    float objGetCollisionRadius() override { return radius; }
    int objIsPointNear(const WorldPosition& point, float extra) override;
    int objIsPointInside(const WorldPosition& point) override { return objIsPointNear(point, 0); }
    int objGetSegmentHit(const WorldPosition& from, const WorldPosition& to, WorldPosition* hit) override;
    int objIsSegmentNear(const WorldPosition& from, const WorldPosition& to, float extra) override;
    int objIsSegmentHitting(const WorldPosition& from, const WorldPosition& to) override;
    int objCollisionReservedB(int, int, int) override { return 0; }
    void objCollisionReservedC(int) override {}
    void objCollisionReservedD() override {}
    int objCollisionReservedE() override { return 0; }
    float objCollisionReservedF() override { return 0; }
};

} // namespace standin
