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
    /// Where one frame's slew takes the camera.
    struct Step
    {
        enum class Outcome
        {
            Held,     ///< not moved: no rate, or an aircraft that shakes too much to steer by hand
            Arrived,  ///< the aim is within this frame's reach
            UnderWay, ///< toward the aim, and still short of it
        };

        Outcome outcome;
        Vector3 reached; ///< under way: the direction got to, which need not be of unit length
        float error;     ///< the angle from the camera to its aim before the step
        bool isNear;     ///< searching, and slowed down close to the target
    };

    struct Rate
    {
        float perSecond; ///< radians
        bool isNear;     ///< slowed down for a search close to the target
    };

    void feedForward(geoDirection target, float uprightness);
    Step slew(const avnCameraMount& mount, const avnGimbalDemand& demand, geoDirection aim, float dt) const;
    Rate slewRate(const avnCameraMount& mount, const avnGimbalDemand& demand, float error) const;
    void drawWander(geoDirection target, float fieldOfView, rndIRandomClass& random);

    geoDirection m_Direction{};
    /// Where the target was in the frame before, if this one was there.
    std::optional<geoDirection> m_PreviousTarget;
    bool m_Locked = false;
    bool m_Near = false;
    /// By how much a search misses the target, and for how long it has missed it so.
    geoDirection m_Wander{};
    float m_WanderTime = 0;
};
