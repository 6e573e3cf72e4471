#pragma once

#include "engine/object_motion.h"

#include <optional>
#include <utility>

inline constexpr Vector3 kStraightAhead{0, 1, 0};

/// The two roots of t^2 + a t + b. A double root counts as none.
std::optional<std::pair<float, float>> avnSolveQuadratic(float a, float b);

/// The unit direction, in the aircraft's axes, to where a missile would meet the target; toward the target itself when
/// it cannot be caught, and straight ahead without one.
Vector3 avnComputeTargetDirection(objIObjectCoreClass* target, objIObjectCoreClass& own);
