#pragma once

#include "engine/object.h"
#include "engine/vector.h"

#include <cstdint>

enum class NavValue : int32_t
{
    TargetPointId = 62,  ///< for the mission's `msnGetTargetPoint`
    HasTargetPoint = 63, ///< nonzero when `TargetPointId` is valid
};

inline constexpr int kCurrentWaypoint = -1;

/// An aircraft's route and the target its pilot chose.
class objIObjectNavigationClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Navigation;

    /// An object id, or `kNoObject`.
    virtual int objGetSelectedTargetId() = 0;
    virtual int objGetNavValue(NavValue index, int waypoint = kCurrentWaypoint, int options = 0) = 0;

    /// The current waypoint, counted from 0.
    virtual int objGetWaypointIndex() = 0;
    virtual void objGetWaypointPosition(WorldPosition* position) = 0;

    /// The planned heading toward the current waypoint, radians.
    virtual float objGetCourse() = 0;

protected:
    ~objIObjectNavigationClass() = default;
};
