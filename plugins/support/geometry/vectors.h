/*
 * Arithmetic on the engine's float vectors, plus the two operations that link them to world
 * positions. The operators mostly forward to the named functions, so either spelling gives the
 * same result. World positions are subtracted to get a float offset, the vector work is done on
 * that offset, and adding it to a position leads back to world coordinates. Lengths build on the
 * dot product, normalizing on lengths, and the two rotations on the three axes of a matrix.
 */
#pragma once

#include "engine/vector.h"

#include <cfloat>
#include <cmath>

/// A length or a component up to this counts as zero.
inline constexpr float kNegligible = FLT_EPSILON;

constexpr Vector3 geoNegate(const Vector3& v)
{
    return {-v.x, -v.y, -v.z};
}

constexpr Vector3 geoAdd(const Vector3& a, const Vector3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 geoSubtract(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3 geoScale(const Vector3& v, float scale)
{
    return {v.x * scale, v.y * scale, v.z * scale};
}

constexpr Vector3 geoScaleLeft(float scale, const Vector3& v)
{
    return geoScale(v, scale);
}

// Takes one reciprocal and scales by it, so the last digit can differ from dividing each
// component. The divisor is not tested for 0; geoNormalize tests the length before it divides.
constexpr Vector3 geoDivide(const Vector3& v, float divisor)
{
    return geoScale(v, 1 / divisor);
}

constexpr Vector3& geoAddInPlace(Vector3& a, const Vector3& b)
{
    // The sum is complete before `a` is written, so both arguments may be the same vector.
    return a = geoAdd(a, b);
}

constexpr Vector2 geo2Add(Vector2 a, Vector2 b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr Vector2 geo2Subtract(Vector2 a, Vector2 b)
{
    return {a.x - b.x, a.y - b.y};
}

// clang-format off
constexpr Vector3 operator-(const Vector3& v) { return geoNegate(v); }
constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return geoAdd(a, b); }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return geoSubtract(a, b); }
constexpr Vector3 operator*(const Vector3& v, float scale) { return geoScale(v, scale); }
constexpr Vector3 operator*(float scale, const Vector3& v) { return geoScaleLeft(scale, v); }
constexpr Vector3 operator/(const Vector3& v, float divisor) { return geoDivide(v, divisor); }
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) { return geoAddInPlace(a, b); }
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return geo2Add(a, b); }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return geo2Subtract(a, b); }
constexpr Vector2 operator*(Vector2 v, float scale) { return {v.x * scale, v.y * scale}; }
// clang-format on

/// The offset from `from` to `to`, taken in double precision before it is narrowed.
constexpr Vector3 operator-(const WorldPosition& to, const WorldPosition& from)
{
    return {static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y), static_cast<float>(to.z - from.z)};
}

// The float offset is widened and added to the position's own components, so a small step survives
// far from the origin.
constexpr WorldPosition operator+(const WorldPosition& position, const Vector3& offset)
{
    return {position.x + offset.x, position.y + offset.y, position.z + offset.z};
}

constexpr float geoDot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order of the arguments matters: (1,0,0) with (0,1,0) gives (0,0,1), and swapping them turns
// the sign.
constexpr Vector3 geoCross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vector3& geoCrossInto(Vector3& out, const Vector3& a, const Vector3& b)
{
    // The product is complete before `out` is written, so `out` may also be `a` or `b`.
    return out = geoCross(a, b);
}

inline float geoLength(const Vector3& v)
{
    return std::sqrt(geoDot(v, v));
}

inline float geo2Length(Vector2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline bool geo2IsFinite(Vector2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// A vector of negligible length is returned as it is.
[[nodiscard]] inline Vector3 geoNormalize(const Vector3& v)
{
    const float length = geoLength(v);
    // (3,4,0) has length 5 and gives (0.6,0.8,0). A NaN length fails the comparison too, so that
    // vector also comes back unchanged.
    return length > kNegligible ? v / length : v;
}

[[nodiscard]] inline Vector2 geo2Normalize(Vector2 v)
{
    const float length = geo2Length(v);
    return length > kNegligible ? Vector2{v.x / length, v.y / length} : v;
}

/// From world axes to the body axes of `orientation`.
constexpr Vector3 geoRotate(const Vector3& v, const Matrix3& orientation)
{
    // Each dot product measures `v` along one axis: x along `right`, y along `forward`, z along
    // `up`.
    return {geoDot(orientation.right, v), geoDot(orientation.forward, v), geoDot(orientation.up, v)};
}

/// From the body axes of `orientation` to world axes.
constexpr Vector3 geoRotateTransposed(const Matrix3& orientation, const Vector3& v)
{
    // Undoes geoRotate as long as the three axes are perpendicular and of unit length.
    return orientation.right * v.x + orientation.forward * v.y + orientation.up * v.z;
}
