/*
 * Builds, moves and tests axis-aligned boxes and bounding spheres. The box tests share one method:
 * reject what lies wholly beyond a face, look for an end inside, then search for the first face
 * crossed. Positions along a segment are fractions that start at b and reach 1 at a. Tests against
 * a turned box turn the points instead, so that the faces stay aligned with the axes. Several
 * sphere operations use geoApproxLength, a weighted sum that needs no square root.
 */
#include "plugins/support/geometry/bounds.h"

#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

#include <algorithm>
#include <array>

namespace {

using Axis = float Vector3::*;
// Lets one loop treat the three coordinates alike.
constexpr Axis kAxes[] = {&Vector3::x, &Vector3::y, &Vector3::z};

// Makes up for the most by which the approximate length falls short.
constexpr float kLengthMargin = 1.06f;

bool isWithin(const geoBox& box, const Vector3& point, Axis axis)
{
    return point.*axis >= box.minimum.*axis && point.*axis <= box.maximum.*axis;
}

// True when both ends lie on the outer side of the same face. Lying exactly on the face counts as
// beyond, so a segment that touches a face only from outside is no hit.
bool isWhollyBeyondAFace(const geoBox& box, const Vector3& a, const Vector3& b)
{
    return std::ranges::any_of(kAxes, [&](Axis axis) {
        return geoMin(a.*axis, b.*axis) >= box.maximum.*axis || geoMax(a.*axis, b.*axis) <= box.minimum.*axis;
    });
}

// The smallest t from `earliest` to `latest` at which b + t (a - b) crosses a face.
std::optional<float> firstFaceCrossing(const geoBox& box, const Vector3& a, const Vector3& b, float earliest,
                                       float latest)
{
    const Vector3 direction = a - b;
    std::optional<float> first;
    for (Axis axis : kAxes) {
        // A segment parallel to these faces would divide by almost zero. The faces of the other
        // axes still find its crossing.
        if (std::fabs(direction.*axis) <= kNegligible)
            continue;
        // Which face comes first depends on the direction, so both are tried. For a box from -1 to
        // 1, with b at x = -3 and a at x = 3, they give 4/6 and 2/6, and the smaller one stays.
        for (float plane : {box.maximum.*axis, box.minimum.*axis}) {
            const float t = (plane - b.*axis) / direction.*axis;
            Vector3 crossing = b + direction * t;
            // Rounding must not move the point off its own face.
            crossing.*axis = plane;
            // Once a crossing is found it replaces `latest` as the limit, so only an equal or
            // earlier one can follow.
            if (t >= earliest && t <= first.value_or(latest) && geoBoxContainsPoint(box, crossing))
                first = t;
        }
    }
    return first;
}

} // namespace

float geoApproxLength(const Vector3& v)
{
    std::array sizes{std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
    std::ranges::sort(sizes);
    const auto [smallest, middle, largest] = sizes;
    // The sorted sizes get fixed weights, with separate ones when a vector is nearly flat. For 3,
    // 4, 0 the result is 0.96 * 4 + 0.4 * 3 = 5.04 instead of 5.
    if (smallest >= kNegligible)
        return 0.94f * largest + 0.39f * middle + 0.298f * smallest;
    return middle < kNegligible ? largest : 0.96f * largest + 0.4f * middle;
}

Vector3 geoNormalizeApprox(const Vector3& v)
{
    const float length = geoApproxLength(v);
    // A vector of negligible length comes back unchanged, which avoids dividing by zero. Other
    // results are only roughly of length 1.
    return length > kNegligible ? v / length : v;
}

void geoBoxClear(geoBox& box)
{
    box = {};
}

void geoBoxGrow(geoBox& box, const Vector3& point)
{
    // The `else` relies on minimum not exceeding maximum, since a point then cannot lie beyond
    // both faces of an axis.
    for (Axis axis : kAxes) {
        if (point.*axis > box.maximum.*axis)
            box.maximum.*axis = point.*axis;
        else if (point.*axis < box.minimum.*axis)
            box.minimum.*axis = point.*axis;
    }
}

void geoBoxMerge(geoBox& box, const geoBox& other)
{
    for (Axis axis : kAxes) {
        box.maximum.*axis = geoMax(box.maximum.*axis, other.maximum.*axis);
        box.minimum.*axis = geoMin(box.minimum.*axis, other.minimum.*axis);
    }
}

geoBox& geoBoxInflate(geoBox& box, float margin)
{
    const Vector3 growth{margin, margin, margin};
    // A negative margin shrinks the box. If it exceeds half the width, minimum and maximum change
    // places and the box contains no point.
    return box = {box.maximum + growth, box.minimum - growth};
}

geoBox& geoBoxTranslate(geoBox& box, const Vector3& offset)
{
    return box = {box.maximum + offset, box.minimum + offset};
}

void geoBoxTransform(geoBox& box, const Matrix3& orientation)
{
    const Vector3 corner = geoRotateTransposed(orientation, box.maximum);
    const Vector3 opposite = geoRotateTransposed(orientation, box.minimum);
    // Turning can swap which corner is larger on an axis. Starting from one corner and growing to
    // the other puts minimum and maximum in order again.
    box = {corner, corner};
    geoBoxGrow(box, opposite);
}

bool geoBoxContainsPoint(const geoBox& box, const Vector3& point)
{
    return std::ranges::all_of(kAxes, [&](Axis axis) { return isWithin(box, point, axis); });
}

bool geoBoxHitsSegment(const geoBox& box, const Vector3& a, const Vector3& b)
{
    if (isWhollyBeyondAFace(box, a, b))
        return false;
    // The ends are tested because a segment wholly inside crosses no face. A crossing at 0 still
    // counts, as the optional is tested and not its number.
    return geoBoxContainsPoint(box, b) || geoBoxContainsPoint(box, a) || firstFaceCrossing(box, a, b, 0, 1);
}

std::optional<float> geoBoxHitsSegmentAt(const geoBox& box, const Vector3& a, const Vector3& b)
{
    if (isWhollyBeyondAFace(box, a, b))
        return std::nullopt;
    // The hit point is b + t (a - b), so 0 means that b is already inside.
    return geoBoxContainsPoint(box, b) ? 0.0f : firstFaceCrossing(box, a, b, 0, 1);
}

bool geoBoxHitsLine(const geoBox& box, const Vector3& a, const Vector3& b)
{
    // The two points do not bound the line, so the early rejection of the segment tests cannot be
    // used here.
    return firstFaceCrossing(box, a, b, -INFINITY, INFINITY).has_value();
}

bool geoBoxContainsTransformedPoint(const geoBox& box, const Matrix3& orientation, const Vector3& point)
{
    return geoBoxContainsPoint(box, geoRotate(point, orientation));
}

bool geoBoxHitsTransformedSegment(const geoBox& box, const Matrix3& orientation, const Vector3& a, const Vector3& b)
{
    return geoBoxHitsSegment(box, geoRotate(a, orientation), geoRotate(b, orientation));
}

void geoSphereClear(geoSphere& sphere)
{
    sphere = {};
}

geoSphere geoSphereFromBoxCenter(const geoBox& box, float radius)
{
    return {(box.maximum + box.minimum) * 0.5f, radius};
}

geoSphere geoSphereFromBox(const geoBox& box)
{
    geoSphere sphere = geoSphereFromBoxCenter(box, 0);
    // The centre is equally far from each corner, so one corner is enough. A half size of 3, 4, 0
    // gives 5.04 * 1.06, about 5.34.
    sphere.radius = geoApproxLength(box.maximum - sphere.centre) * kLengthMargin;
    return sphere;
}

void geoSphereGrowToPoint(geoSphere& sphere, const Vector3& point)
{
    // The centre stays and the radius never shrinks, so points enclosed before remain enclosed.
    sphere.radius = geoMax(sphere.radius, geoLength(point - sphere.centre));
}

void geoSphereEnclose(geoSphere& sphere, const geoSphere& other, bool radiusOnly)
{
    const Vector3 offset = other.centre - sphere.centre;
    // The radius that reaches the far side of the other sphere from the present centre.
    const float needed = geoApproxLength(offset) * kLengthMargin + other.radius;
    if (sphere.radius >= needed)
        return;

    // The radius of a sphere that spans both. With radius 2 at x = 0 and radius 1 at x = 10,
    // needed is 11.6 and halfway 6.8. The centre moves by 4.8, so the new sphere runs from -2 to
    // 11.6. If the other sphere is at least that large, it is taken whole, which also covers equal
    // centres.
    const float halfway = (sphere.radius + needed) * 0.5f;
    if (radiusOnly)
        sphere.radius = needed;
    else if (other.radius >= halfway)
        sphere = other;
    else
        sphere = {sphere.centre + geoNormalizeApprox(offset) * (needed - halfway), halfway};
}

bool geoSphereContainsPoint(const geoSphere& sphere, const Vector3& point)
{
    const Vector3 offset = point - sphere.centre;
    // A cheap test before the squares. It also turns away a negative radius, whose square would
    // look valid.
    const bool inCube = std::ranges::all_of(kAxes, [&](Axis axis) { return std::fabs(offset.*axis) <= sphere.radius; });
    return inCube && geoDot(offset, offset) <= sphere.radius * sphere.radius;
}

bool geoSegmentHitsSphere(const geoSphere& sphere, const Vector3& a, const Vector3& b)
{
    // Its length is the centre's distance from the line.
    const Vector3 normal = geoCross(geoNormalize(a - b), sphere.centre - b);
    // Squares are compared to save a root. The test is strict, so a line that just touches the
    // surface does not count, while geoSphereContainsPoint includes the surface.
    return geoDot(normal, normal) < sphere.radius * sphere.radius;
}
