/*
 * Finds the direction in which to aim so as to meet a moving target. avnComputeTargetDirection
 * reads both motions, has timeToIntercept solve for the time in the horizontal plane, moves the
 * target ahead by that time and turns the result into the own aircraft's axes.
 */
#include "plugins/avionics/scope/intercept.h"

#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

#include <algorithm>

namespace {

constexpr float kLeastInterceptorSpeed = 1000;

struct Motion
{
    explicit Motion(objIObjectCoreClass& object)
    {
        object.objGetPosition(&position);
        object.objGetVelocity(&velocity);
    }

    WorldPosition position{};
    Vector3 velocity{};
};

/// Seconds until the interceptor meets the target, seen from above; 0 when it never does.
float timeToIntercept(const Vector3& offset, const Vector3& velocity, float interceptorSpeedSquared)
{
    const float excess = velocity.x * velocity.x + velocity.y * velocity.y - interceptorSpeedSquared;
    // Equal speeds would mean a division by almost 0. The 0 returned puts the lead point on the
    // target itself.
    if (std::fabs(excess) <= kNegligible)
        return 0;
    // Target 3000 ahead, closing at 500, interceptor at 1000: excess is -750000, a is 4 and b is
    // -12. The roots are 2 and -6, so they meet after 2 seconds.
    const auto roots = avnSolveQuadratic(2 * (offset.x * velocity.x + offset.y * velocity.y) / excess,
                                         (offset.x * offset.x + offset.y * offset.y) / excess);
    if (!roots)
        return 0;
    const auto [sooner, later] = std::minmax(roots->first, roots->second);
    return sooner > 0 ? sooner : later > 0 ? later : 0;
}

} // namespace

std::optional<std::pair<float, float>> avnSolveQuadratic(float a, float b)
{
    // Written as a negation so that NaN also ends here.
    if (!(a * a > 4 * b))
        return std::nullopt;
    // Only the root in which the two terms add up is taken from the formula; in the other they would cancel.
    const float spread = std::sqrt(a * a - 4 * b);
    // For a = 4 and b = -12, spread is 8 and larger is -6; since the roots multiply to b, the
    // other is 2.
    const float larger = (a > 0 ? -a - spread : spread - a) / 2;
    return a > 0 ? std::pair{larger, b / larger} : std::pair{b / larger, larger};
}

Vector3 avnComputeTargetDirection(objIObjectCoreClass* target, objIObjectCoreClass& own)
{
    if (!target)
        return kStraightAhead;
    const Motion theirs{*target};
    const Motion ours{own};
    Matrix3 orientation{};
    own.objGetOrientation(&orientation);

    const Vector3 offset = theirs.position - ours.position;
    const float speedSquared =
        geoMax(geoDot(ours.velocity, ours.velocity), kLeastInterceptorSpeed * kLeastInterceptorSpeed);
    const Vector3 leadPoint = offset + theirs.velocity * timeToIntercept(offset, theirs.velocity, speedSquared);
    return geoNormalize(geoRotate(leadPoint, orientation));
}
