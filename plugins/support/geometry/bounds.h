#pragma once

#include "engine/vector.h"

#include <optional>

// Bounding boxes and spheres. Their surfaces belong to them.

/// Within about 6 percent of the length, without a root.
float geoApproxLength(const Vector3& v);
/// A vector of negligible length is returned as it is.
[[nodiscard]] Vector3 geoNormalizeApprox(const Vector3& v);

void geoBoxClear(geoBox& box);
void geoBoxGrow(geoBox& box, const Vector3& point);
void geoBoxMerge(geoBox& box, const geoBox& other);
geoBox& geoBoxInflate(geoBox& box, float margin);
geoBox& geoBoxTranslate(geoBox& box, const Vector3& offset);
/// From body to world axes. Only the two corners are turned, so the result encloses the box for quarter turns only.
void geoBoxTransform(geoBox& box, const Matrix3& orientation);

bool geoBoxContainsPoint(const geoBox& box, const Vector3& point);
/// A segment that only touches a face from outside is no hit.
bool geoBoxHitsSegment(const geoBox& box, const Vector3& a, const Vector3& b);
/// Where the segment first meets the box, as a fraction of the way from `b` to `a`.
std::optional<float> geoBoxHitsSegmentAt(const geoBox& box, const Vector3& a, const Vector3& b);
/// Tests the infinite line through the two points.
bool geoBoxHitsLine(const geoBox& box, const Vector3& a, const Vector3& b);

// The box is in the body axes of `orientation`, the points in world axes.
bool geoBoxContainsTransformedPoint(const geoBox& box, const Matrix3& orientation, const Vector3& point);
bool geoBoxHitsTransformedSegment(const geoBox& box, const Matrix3& orientation, const Vector3& a, const Vector3& b);

void geoSphereClear(geoSphere& sphere);
geoSphere geoSphereFromBox(const geoBox& box);
geoSphere geoSphereFromBoxCenter(const geoBox& box, float radius);
/// The centre stays.
void geoSphereGrowToPoint(geoSphere& sphere, const Vector3& point);
/// With `radiusOnly` the centre stays; otherwise it moves toward the other sphere, for a tighter fit.
void geoSphereEnclose(geoSphere& sphere, const geoSphere& other, bool radiusOnly);

bool geoSphereContainsPoint(const geoSphere& sphere, const Vector3& point);
/// Tests the infinite line through the two points, whatever the name says. A tangent is no hit.
bool geoSegmentHitsSphere(const geoSphere& sphere, const Vector3& a, const Vector3& b);
