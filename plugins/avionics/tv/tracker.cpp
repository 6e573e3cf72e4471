/*
 * Finds what the pilot has selected and keeps a camera pointed at it. In each frame select takes
 * the target and decides whether it counts as available; update then locates it, lets the gimbal
 * turn and stores the camera's position and axes. Both share the memory of the last place where
 * the target was available, which also tells the gimbal whether it is still searching. The gate
 * size is worked out from the state that these calls leave behind.
 */
#include "plugins/avionics/tv/tracker.h"

#include "engine/object_damage.h"
#include "engine/object_detect.h"
#include "engine/object_navigation.h"
#include "plugins/avionics/common/relative_position.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

constexpr float kMemorySeconds = 2;

constexpr float kIdleGate = 0.04f;
constexpr float kSmallestGate = 0.03125f;
constexpr float kLargestGate = 0.4f;
constexpr float kLargestTarget = 10;
constexpr float kGatePerTargetSize = 3.6f;

// An unknown id or an object that is not on the ground gives a target that counts as not selected.
// The id is filled in only after both tests.
avnTVTarget findGroundObject(const avnEngine& engine, int id)
{
    avnTVTarget target;
    objIObjectClass* object = engine.objects->objGetObject(id);
    if (!object || !(object->objGetFlags() & engine.flags.ground))
        return target;

    target.objectId = id;
    target.position = avnDetectPositionOf(objQueryInterface<objIObjectDetectClass>(object));
    if (auto* collision = objQueryInterface<objIObjectCollisionClass>(object))
        target.size = collision->objGetCollisionRadius();
    return target;
}

avnTVTarget findTargetPoint(msnIMissionClass& mission, int point)
{
    avnTVTarget target;
    // Kept even if the mission has no position for the point, so the target still counts as
    // selected and the camera can fall back on its memory.
    target.point = point;
    if (WorldPosition position{}; point != kNoTargetPoint && mission.msnGetTargetPoint(point, &position)) {
        target.position = position;
        target.size = mission.msnGetTargetPointSize(point);
    }
    return target;
}

} // namespace

avnTVTarget avnFindTVTarget(const avnEngine& engine, objIObjectClass& aircraft)
{
    auto* navigation = objQueryInterface<objIObjectNavigationClass>(&aircraft);
    if (!navigation)
        return {};
    // A selected object comes before a target point. If it turns out to be unsuitable, the answer
    // is no target and the point is not tried.
    if (const int id = navigation->objGetSelectedTargetId(); id != kNoObject)
        return findGroundObject(engine, id);
    if (navigation->objGetNavValue(NavValue::HasTargetPoint))
        return findTargetPoint(*engine.mission, navigation->objGetNavValue(NavValue::TargetPointId));
    return {};
}

void avnTVTracker::avnResetTracking(geoDirection direction)
{
    forgetTarget();
    m_Gimbal.reset(direction);
}

void avnTVTracker::forgetTarget()
{
    m_TargetAvailable = false;
    m_Memory.reset();
    // Makes the next select treat any object as new, even the one just forgotten.
    m_PreviousObjectId = kNoObject;
    m_Gimbal.unlock();
}

void avnTVTracker::select(const avnTVTarget& target, bool seekerLocked, bool keepsLock)
{
    // Targets are told apart by their ground object alone, so a change between target points, or from one to nothing,
    // keeps the lock and the memory, which holds the camera on the last place seen for up to 2 s while none is found.
    if (target.objectId != m_PreviousObjectId)
        forgetTarget();
    // Has to follow forgetTarget, which clears the previous id and would wipe out the one stored
    // below.
    m_Target = target;
    m_PreviousObjectId = target.objectId;
    // Memory is written only while the target is available, so the camera's own lock can prolong a
    // seeker's lock but not replace the first one.
    m_TargetAvailable = target.isSelected() && (seekerLocked || (keepsLock && m_Gimbal.isLocked() && m_Memory));
}

void avnTVTracker::update(const avnCameraMount& mount, const WorldPosition& position, const Matrix3& axes,
                          const Vector3& rates, float dt, rndIRandomClass& random)
{
    // The offset is in the aircraft's axes and is turned into the world's; the line of sight below
    // is turned the other way.
    m_CameraPosition = position + geoRotateTransposed(axes, mount.offset);

    avnGimbalDemand demand{.lineOfSight = {}, .searching = false, .uprightness = axes.up.z, .aircraftRates = rates};
    if (const auto target = locateTarget(dt)) {
        demand.lineOfSight = geoRotate(*target - m_CameraPosition, axes);
        // Relies on locateTarget having run, since that call may just have written or dropped the
        // memory.
        demand.searching = !m_Memory;
        m_GatePhase = avnWrapRadians(m_GatePhase + dt);
    }
    m_CameraAxes = geoComposeAxes(m_Gimbal.update(mount, demand, dt, random), axes);
}

std::optional<WorldPosition> avnTVTracker::locateTarget(float dt)
{
    // A position is returned even if the target is not available, which gives the camera something
    // to search around.
    if (m_Target.position) {
        if (m_TargetAvailable)
            m_Memory = {.position = *m_Target.position, .lostTime = 0};
        return m_Target.position;
    }
    if (m_Memory) {
        // In frames of 0.5 s the memory serves at 0.5, 1 and 1.5 s; the fourth frame reaches 2 s,
        // forgets the target and sends the camera to rest.
        m_Memory->lostTime += dt;
        if (m_Memory->lostTime < kMemorySeconds)
            return m_Memory->position;
        forgetTarget();
    }
    return std::nullopt;
}

float avnTVTracker::avnGateSize(float fieldOfView) const
{
    const bool isOnTarget = m_Gimbal.isLocked() || m_Gimbal.isNear() || m_TargetAvailable;
    if (!isOnTarget || !m_Target.position || !(m_Target.size > 0))
        return kIdleGate;

    // Size 5 gives 18, and anything above 10 counts as 10 and gives 36.
    const float halfGate = geoMin(m_Target.size, kLargestTarget) * kGatePerTargetSize;
    const float halfPicture = std::tan(fieldOfView / 2) * geoLength(*m_Target.position - m_CameraPosition);
    // Half the picture at the target's distance: 0.1 radians at 1000 m give about 50, so a half
    // gate of 18 becomes 0.36. A target that fills the picture gives 1, which also avoids dividing
    // by zero at no distance.
    const float gate = halfPicture > halfGate ? halfGate / halfPicture : 1;
    // Swings between the smallest gate and 0.4 of the gate above that, once in 2 pi seconds: for
    // 0.36, from 0.031 to about 0.175.
    const float breathingGate = (std::sin(m_GatePhase) + 1) * 0.2f * gate + kSmallestGate;
    return geoClamp(kSmallestGate, kLargestGate, m_Gimbal.isNear() ? breathingGate : gate);
}
