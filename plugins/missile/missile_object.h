/*
 * Puts a second object in front of a flying weapon and answers the engine's core, info, detection,
 * damage and collision interfaces for it. Position, motion and some info values are fetched from
 * m_Host through askHost at the moment of the call. The detection answers are constants apart from
 * the position, which again comes from the host. A hit reported through objSetDamaged is only
 * noted in m_Damaged and waits there for an update. The constructor attaches the host, and
 * objRelease in the base class detaches it before the object is deleted.
 */
#pragma once

#include "engine/object_damage.h"
#include "engine/object_detect.h"
#include "engine/object_info.h"
#include "engine/object_motion.h"
#include "engine/world_manager.h"
#include "plugins/missile/simple_object.h"

#include <optional>

/// Wraps a weapon of the engine's, the host, so that it can be seen on radar and shot down. The host does the flying.
class MerrowgateClass final : public SimpleObjectClass,
                              public objIObjectCoreClass,
                              public objIObjectInfoClass,
                              public objIObjectDetectClass,
                              public objIObjectDamageClass,
                              public objIObjectCollisionClass
{
public:
    // The member initializers have run before this body, so they cannot overwrite what objAttach
    // stores. The base's objInitialize calls objAttach as well, which means that one object may be
    // attached more than once.
    explicit MerrowgateClass(objIObjectClass* host) { objAttach(host); }

    // Each interface is a separate base class with its own address inside the object. Since `out`
    // is untyped, the pointer stored there must already be converted to the base that was asked
    // for.
    int objGetInterface(ObjectInterface type, void** out) override;
    void objUpdate(float dt) override;
    /// Leaves the host alone.
    void* objDeleteThis(unsigned flags) override { return deleteThis(this, flags); }
    void objAttach(objIObjectClass* host) override;
    // Runs from objRelease before objDeleteThis, while the object is still whole.
    void objDetach() override;

    // Core: all of it is the host's.
    void objGetPosition(WorldPosition* position) override { askHost(&Core::objGetPosition, position); }
    // Without a host or its core interface nothing is written to the output, here and in the other
    // getters that take a pointer. Callers that can meet this case must preset the value.
    void objGetVelocity(Vector3* velocity) override { askHost(&Core::objGetVelocity, velocity); }
    void objGetOrientation(Matrix3* orientation) override { askHost(&Core::objGetOrientation, orientation); }
    void objGetCoreValueA(void* out) override { askHost(&Core::objGetCoreValueA, out); }
    void objGetCoreValueB(Attitude* attitude) override { askHost(&Core::objGetCoreValueB, attitude); }
    void objGetCoreValueC(void* out) override { askHost(&Core::objGetCoreValueC, out); }
    void objGetCoreValueD(void* out) override { askHost(&Core::objGetCoreValueD, out); }
    void objGetCoreValueE(void* out) override { askHost(&Core::objGetCoreValueE, out); }
    void objGetCoreValueF(void* out) override { askHost(&Core::objGetCoreValueF, out); }

    // Info: it answers like an aircraft, and says that it is a missile.
    int objGetInfoValueA() override { return askHost(&Info::objGetInfoValueA); }
    int objGetInfoValueB() override { return askHost(&Info::objGetInfoValueB); }
    // Differs from objGetId of the base, which gives the id stored by objSetId.
    int objGetInfoId() override { return kNoObject; }
    // Writes nothing, so the caller's pointer keeps the value it had.
    void objGetDataRecord(const void**) override {}
    float objGetInfoFloatA() override { return askHost(&Info::objGetInfoFloatA); }
    float objGetHeading() override { return askHost(&Info::objGetHeading); }
    float objGetFloatValue(FloatValue index) override;
    // The comparison converts to 1 for IsMissile and to 0 for any other index, so an index this
    // class does not know reads as 0.
    int objGetIntValue(IntValue index) override { return index == IntValue::IsMissile; }
    int objInfoReservedA(int) override { return 0; }
    int objGetInfoObject(InfoObject, void*) override { return 0; }

    // Detect: a small target from every side, with no radar and no jammer.
    void objGetDetectPosition(WorldPosition* position) override { objGetPosition(position); }
    void objGetDetectPositionB(WorldPosition* position) override { objGetPosition(position); }
    // The viewer's position is ignored: one point, the host's own, serves as the place to detect
    // from every direction.
    void objGetDetectPositionC(WorldPosition* position, const WorldPosition&) override { objGetPosition(position); }
    void objGetEmitterPosition(WorldPosition* position, const WorldPosition&) override { objGetPosition(position); }
    float objGetDetectValueA() override { return kSightingRange; }
    float objGetDetectValueB() override { return kRecognitionRange; }
    float objGetDetectValueC(const WorldPosition&) override { return 0; }
    float objGetRadarCrossSection(const WorldPosition&) override { return kRadarCrossSection; }
    float objGetDetectValueD(const WorldPosition&, int) override { return 0; }
    int objDetectReservedA() override { return 0; }
    int objDetectReservedB() override { return -1; }
    RadarSignal objGetRadarSignal(int) override { return RadarSignal::Off; }
    float objGetRadarFrequency(RadarSignal) override { return 0; }
    int objGetRadarActivity(RadarSignal) override { return 0; }
    float objGetDetectValueE() override { return 0; }
    float objGetDetectValueF() override { return 0; }
    const wchar_t* objGetRadarName() override { return nullptr; }
    float objGetDetectValueG() override { return 0; }
    float objGetDetectValueH() override { return 0; }
    void objSetRadarLockKind(RadarSignal) override {}
    void objSetRadarTarget(int) override {}
    void objNotifyPainted(int, RadarSignal, float, int) override {}
    void objDetectReservedC() override {}
    int objDetectReservedD(int) override { return 0; }
    int objIsJamming() override { return 0; }
    float objGetJammingStrength(const WorldPosition&) override { return 0; }
    float objGetDetectValueI(const WorldPosition&) override { return 0; }
    void objDetectReservedE(int, int, int) override {}
    void objDetectReservedF(int, int, int) override {}
    int objDetectReservedG() override { return 0; }
    int objDetectReservedH(int) override { return 0; }

    // Damage: one hit that counts ends the host at the next update.
    int objDamageReservedA() override { return 0; }
    // A latch: a null cause does not clear an earlier hit, and further hits before the update
    // change nothing.
    void objSetDamaged(const void* cause) override { m_Damaged = m_Damaged || cause; }
    void objDestroy() override;
    void objApplyPointDamage(const WorldPosition&, const WorldPosition&, float, int, int sourceId) override;
    void objApplyBlastDamage(const WorldPosition&, float, float, int, int sourceId, int, int, int) override;
    void objApplyBlastDamage(const WorldPosition&, float, float, int, int sourceId, int) override;
    int objDamageReservedB() override { return 0; }
    void objDamageReservedC(int) override {}
    int objDamageReservedD() override { return -1; }

    // Collision: a sphere around the host.
    int objCollisionReservedA() override { return 0; }
    // The sphere is kept relative to the host, so the radius needs no position and is available
    // even when the host cannot be asked.
    float objGetCollisionRadius() override { return m_Sphere.radius; }
    int objIsPointNear(const WorldPosition& point, float extra) override;
    // Being inside is being near with no extra distance, so both queries share one test and cannot
    // disagree.
    int objIsPointInside(const WorldPosition& point) override { return objIsPointNear(point, 0); }
    int objGetSegmentHit(const WorldPosition& from, const WorldPosition& to, WorldPosition* hit) override;
    int objIsSegmentNear(const WorldPosition& from, const WorldPosition& to, float extra) override;
    int objIsSegmentHitting(const WorldPosition& from, const WorldPosition& to) override;
    int objCollisionReservedB(int, int, int) override { return 0; }
    void objCollisionReservedC(int) override {}
    void objCollisionReservedD() override {}
    int objCollisionReservedE() override { return -1; }
    float objCollisionReservedF() override { return 0; }

private:
    using Core = objIObjectCoreClass;
    using Info = objIObjectInfoClass;

    // The queries that return these two ranges take no viewer, so the values hold for any
    // direction.
    static constexpr float kSightingRange = 12000;
    static constexpr float kRecognitionRange = 6000;
    static constexpr float kRadarCrossSection = 0.5f;

    /// Calls the operation on the host's interface of that class; gives 0 without a host or that interface.
    template <typename Interface, typename Result, typename... Arguments>
    Result askHost(Result (Interface::*operation)(Arguments...), Arguments... arguments)
    {
        // Looked up anew on each call, so no pointer to a part of an earlier host is kept when
        // m_Host changes.
        Interface* part = objQueryInterface<Interface>(m_Host);
        // Result() is 0 for the numeric getters and is also valid for void, which lets one
        // template serve both kinds.
        return part ? (part->*operation)(arguments...) : Result();
    }

    // The optional tells a missing position from a real one, which objGetPosition cannot do
    // because it returns nothing.
    std::optional<WorldPosition> hostPosition();
    void takeDamageMessages();
    void takeBlastFrom(int sourceId);
    bool isHostInFlight();

    // A plain pointer that is not owned: destroying this object does not release the host. It must
    // not outlive the host, because askHost passes it on whenever a getter is called.
    objIObjectClass* m_Host = nullptr;
    /// Relative to the host's position.
    geoSphere m_Sphere{};
    // Starts at kNoWorldCell, the mark for not being in a cell.
    int m_WorldCell = kNoWorldCell;
    bool m_Damaged = false;
};
