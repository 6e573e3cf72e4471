#pragma once

#include "plugins/avionics/common/engine.h"
#include "plugins/avionics/tv/gimbal.h"

/// What the pilot has chosen to attack: a ground object, a target point of the mission, or nothing.
struct avnTVTarget
{
    bool isSelected() const { return objectId != kNoObject || point != kNoTargetPoint; }

    int objectId = kNoObject;
    int point = kNoTargetPoint;
    std::optional<WorldPosition> position; ///< none when it cannot be found
    float size = 0;                        ///< metres
};

avnTVTarget avnFindTVTarget(const avnEngine& engine, objIObjectClass& aircraft);

/// Keeps a camera on the target, and for a short while on the place where it lost it.
class avnTVTracker
{
public:
    /// Starts afresh with the camera pointing there.
    void avnResetTracking(geoDirection direction);
    /// The target is acquired anew when its ground object differs from the frame before's, also when an object gives
    /// way to a target point or nothing. A target point counts as no object: a target point after another, or nothing
    /// after one, keeps the lock and the memory of where the target was. `seekerLocked` is the weapon's word that it
    /// has the target; a camera that `keepsLock` needs it only until it has locked on itself.
    void select(const avnTVTarget& target, bool seekerLocked, bool keepsLock);
    /// Moves the camera, which sits on that mount in an aircraft at that position, with those axes and angular rates.
    void update(const avnCameraMount& mount, const WorldPosition& position, const Matrix3& axes, const Vector3& rates,
                float dt, rndIRandomClass& random);

    bool isTargetAvailable() const { return m_TargetAvailable; }
    geoDirection gimbalDirection() const { return m_Gimbal.direction(); }
    const WorldPosition& cameraPosition() const { return m_CameraPosition; }
    const Matrix3& cameraAxes() const { return m_CameraAxes; }
    /// Half the width of the gate around the target in a picture of that many radians, in display units.
    float avnGateSize(float fieldOfView) const;

private:
    struct Memory
    {
        WorldPosition position;
        float lostTime;
    };

    void forgetTarget();
    std::optional<WorldPosition> locateTarget(float dt);

    avnGimbal m_Gimbal;
    WorldPosition m_CameraPosition{};
    Matrix3 m_CameraAxes{};
    avnTVTarget m_Target;
    int m_PreviousObjectId = kNoObject;
    bool m_TargetAvailable = false;
    /// Where the target was when it was last available.
    std::optional<Memory> m_Memory;
    float m_GatePhase = 0;
};
