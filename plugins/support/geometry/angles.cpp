/*
 * Wraps angles and converts between angles, direction vectors and orientation matrices. A matrix
 * holds the right, forward and up axes, and the azimuth starts at +y, so sine goes with x and
 * cosine with y. avnMakeRotationMatrix and geoAnglesFromMatrix are inverses and must keep the same
 * signs. The wraps first pass through withinReach, which bounds the number of steps.
 */
#include "plugins/support/geometry/angles.h"

#include "plugins/support/geometry/vectors.h"

namespace {

constexpr float kMostTurnsToStep = 1024;

// The wraps step turn by turn, which takes too long for a large angle and never ends for a huge one.
float withinReach(float angle, float turn)
{
    if (!std::isfinite(angle))
        return 0;
    // fmod keeps the sign and can leave nearly a whole turn, so callers still have to wrap the
    // result.
    return std::fabs(angle) > kMostTurnsToStep * turn ? std::fmod(angle, turn) : angle;
}

// Adding comes first, since a tiny negative angle plus a turn rounds to a whole turn.
float wrapIntoTurn(float angle, float turn)
{
    angle = withinReach(angle, turn);
    while (angle < 0)
        angle += turn;
    // Also catches a sum that was rounded up to a whole turn and makes it 0.
    while (angle >= turn)
        angle -= turn;
    return angle;
}

// atan2 gives pi for a negative zero.
float angleOf(float y, float x)
{
    return y != 0 || x != 0 ? std::atan2(y, x) : 0;
}

} // namespace

float geoWrapPi(float radians)
{
    radians = withinReach(radians, kTwoPi);
    // One direction only: a step from pi lands on -pi, and a step from there back again.
    const float side = std::copysign(1.0f, radians);
    // 4 becomes 4 - 2 pi, about -2.28, and -4 becomes about 2.28. Either end of the range can come
    // out: pi gives -pi, and -pi gives pi.
    while (side * radians >= kPi)
        radians -= side * kTwoPi;
    return radians;
}

float avnWrapRadians(float radians)
{
    return wrapIntoTurn(radians, kTwoPi);
}

float avnWrapDegrees(float degrees)
{
    return wrapIntoTurn(degrees, 360);
}

Vector3 geoFromAngles(float azimuth, float elevation)
{
    // The share of the unit length that stays level, which sine and cosine of the azimuth then
    // divide between x and y.
    const float level = std::cos(elevation);
    return {std::sin(azimuth) * level, std::cos(azimuth) * level, std::sin(elevation)};
}

geoDirection geoDirectionAngles(const Vector3& v)
{
    // Works for a vector of any length, since only ratios matter. The level length is not
    // negative, which keeps the elevation between straight down and straight up.
    return {.azimuth = angleOf(v.x, v.y), .elevation = angleOf(v.z, geo2Length({v.x, v.y}))};
}

Attitude geoAnglesFromMatrix(const Matrix3& orientation)
{
    const Vector3& forward = orientation.forward;
    // Written as a negation so that NaN takes this branch too, as does a z that rounding has
    // pushed past 1, where asin would fail.
    if (!(std::fabs(forward.z) < 1))
        return {.pitch = forward.z > 0 ? kHalfPi : -kHalfPi, .heading = 0, .roll = 0};
    // right.z is -cos(pitch) sin(roll) and up.z is cos(pitch) cos(roll). The shared factor drops
    // out in the arctangent, and the minus restores the sign of the roll.
    return {.pitch = std::asin(forward.z),
            .heading = angleOf(forward.x, forward.y),
            .roll = -angleOf(orientation.right.z, orientation.up.z)};
}

Vector2 geoRotate2D(Vector2 v, float angle)
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {cosine * v.x - sine * v.y, sine * v.x + cosine * v.y};
}

Matrix3 geoTurnAxes(const Matrix3& axes, float angle)
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    // After a quarter turn the forward axis lies where right was, and right points backward.
    return {cosine * axes.right - sine * axes.forward, sine * axes.right + cosine * axes.forward, axes.up};
}

Matrix3 geoRotateAxes(const Matrix3& axes, float angle)
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    // After a quarter turn the forward axis lies where up was, and up points backward.
    return {axes.right, cosine * axes.forward + sine * axes.up, cosine * axes.up - sine * axes.forward};
}

Matrix3 avnMakeRotationMatrix(const Attitude& attitude)
{
    const Vector3 forward = geoFromAngles(attitude.heading, attitude.pitch);
    const Vector3 right{std::cos(attitude.heading), -std::sin(attitude.heading), 0};
    // The order matters: right x forward points up, and swapped it would point down.
    const Vector3 up = geoCross(right, forward);
    const float cosine = std::cos(attitude.roll);
    const float sine = std::sin(attitude.roll);
    // Roll is applied last, about the forward axis. At a quarter turn the right axis becomes -up.
    return {right * cosine - up * sine, forward, up * cosine + right * sine};
}

Matrix3 geoFrameFromDirection(const Vector3& direction)
{
    const Vector3 forward = geoNormalize(direction);
    const Vector3 across{forward.y, -forward.x, 0};
    // `across` shrinks to nothing as the direction nears the vertical and cannot be normalised
    // there. Straight up, the fixed right axis gives an up axis of -y.
    const Vector3 right = geoLength(across) > kNegligible ? geoNormalize(across) : kIdentityMatrix.right;
    return {right, forward, geoCross(right, forward)};
}

Matrix3 geoComposeAxes(const Matrix3& frame, const Matrix3& axes)
{
    // The three axes are turned one by one from body axes into world axes.
    return {geoRotateTransposed(axes, frame.right), geoRotateTransposed(axes, frame.forward),
            geoRotateTransposed(axes, frame.up)};
}
