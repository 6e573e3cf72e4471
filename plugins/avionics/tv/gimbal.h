#pragma once

#include "core/services/random_table_interface.h"
#include "plugins/avionics/tv/camera.h"

/// What a gimbal has to follow in one frame.
struct avnGimbalDemand
{
    /// Toward the target, in the aircraft's axes. Without it the camera goes to rest.
    std::optional<Vector3> lineOfSight;
    /// The seeker has yet to lock, and the camera is steered about the target as if by hand.
    bool searching;
    float uprightness; ///< the upward part of the aircraft's up axis
    Vector3 aircraftRates;
};

/// Turns a camera toward its target no faster than its mount allows, and locks on when it gets there.
class avnGimbal
{
public:
    /// Puts the camera there at once, unlocked.
    void reset(geoDirection direction);
    /// Leaves the camera where it is.
    void unlock();
    /// Answers the camera's axes in those of the aircraft.
    Matrix3 update(const avnCameraMount& mount, const avnGimbalDemand& demand, float dt, rndIRandomClass& random);

    /// From the aircraft's nose.
    geoDirection direction() const { return m_Direction; }
    bool isLocked() const { return m_Locked; }
    /// Searching, with the target close to the centre of the picture.
    bool isNear() const { return m_Near; }

private:
    geoDirection takeAim(const std::optional<geoDirection>& target, geoDirection rest, bool searching, float dt);
    void feedForward(geoDirection target, float uprightness);
    /// Answers where the camera has got to, when it moved and is still short of its aim.
    std::optional<Vector3> slew(const avnCameraMount& mount, const avnGimbalDemand& demand, geoDirection target,
                                geoDirection aim, float dt, rndIRandomClass& random);
    float slewRate(const avnCameraMount& mount, const avnGimbalDemand& demand, float error);
    void wanderPast(geoDirection target, float fieldOfView, rndIRandomClass& random);

    geoDirection m_Direction{};
    /// Where the target was in the frame before, if this one was there.
    std::optional<geoDirection> m_PreviousTarget;
    bool m_Locked = false;
    bool m_Near = false;
    /// By how much a search misses the target, and for how long it has missed it so.
    geoDirection m_Wander{};
    float m_WanderTime = 0;
};
