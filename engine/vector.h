#pragma once

// World z points up and headings run from world +y toward +x. Body axes are x right, y forward, z up.
// Lengths are metres and angles radians.

struct Vector2
{
    float x;
    float y;

    bool operator==(const Vector2&) const = default;
};
static_assert(sizeof(Vector2) == 8);

struct Vector3
{
    float x;
    float y;
    float z;

    bool operator==(const Vector3&) const = default;
};
static_assert(sizeof(Vector3) == 12);

/// A place in the world. Subtract two of them before narrowing to float, or the difference loses its precision.
struct WorldPosition
{
    double x;
    double y;
    double z;

    bool operator==(const WorldPosition&) const = default;
};
static_assert(sizeof(WorldPosition) == 24);

/// Row-major 3 x 3 matrix. As an orientation, its rows are the body's axes in world axes.
struct Matrix3
{
    Vector3 right;
    Vector3 forward;
    Vector3 up;

    bool operator==(const Matrix3&) const = default;
};
static_assert(sizeof(Matrix3) == 36);

inline constexpr Matrix3 kIdentityMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

/// An orientation as three angles.
struct Attitude
{
    float pitch;
    float heading;
    float roll;

    bool operator==(const Attitude&) const = default;
};
static_assert(sizeof(Attitude) == 12);

/// Axis-aligned box; its faces belong to it.
struct geoBox
{
    Vector3 maximum;
    Vector3 minimum;

    bool operator==(const geoBox&) const = default;
};
static_assert(sizeof(geoBox) == 24);

struct geoSphere
{
    Vector3 centre;
    float radius;

    bool operator==(const geoSphere&) const = default;
};
static_assert(sizeof(geoSphere) == 16);
