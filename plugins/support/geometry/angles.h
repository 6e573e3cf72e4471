#pragma once

#include "engine/vector.h"

#include <numbers>

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kHalfPi = kPi / 2;
inline constexpr float kTwoPi = 2 * kPi;
inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;

// The wraps give 0 for an angle that is not finite.

/// Into -pi to pi.
float geoWrapPi(float radians);
/// Into 0 to just below 2 pi.
float avnWrapRadians(float radians);
/// Into 0 to just below 360.
float avnWrapDegrees(float degrees);

/// The azimuth runs from +y toward +x, and the elevation from the level toward +z.
struct geoDirection
{
    float azimuth;
    float elevation;
};

/// The unit vector in that direction.
Vector3 geoFromAngles(float azimuth, float elevation);
/// An angle that the vector leaves open is 0.
geoDirection geoDirectionAngles(const Vector3& v);
/// Pointing straight up or down, heading and roll are 0.
Attitude geoAnglesFromMatrix(const Matrix3& orientation);

/// Turned anticlockwise, with x to the right and y up.
[[nodiscard]] Vector2 geoRotate2D(Vector2 v, float angle);
/// Three axes turned about the third, the second toward the first.
[[nodiscard]] Matrix3 geoTurnAxes(const Matrix3& axes, float angle);
/// Three axes turned about the first, the second toward the third.
[[nodiscard]] Matrix3 geoRotateAxes(const Matrix3& axes, float angle);

/// The orientation that `geoAnglesFromMatrix` takes apart. A positive roll lowers the right wing.
Matrix3 avnMakeRotationMatrix(const Attitude& attitude);
/// The axes that look along a direction of any length, without roll. Straight up or down, their heading is 0.
Matrix3 geoFrameFromDirection(const Vector3& direction);
/// In world axes, a frame that is given in the body axes of `axes`.
Matrix3 geoComposeAxes(const Matrix3& frame, const Matrix3& axes);
