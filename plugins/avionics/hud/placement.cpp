/*
 * Works out in pixels where a display and the things on it lie. Loading lays a display out once,
 * for a texture or for the screen; the head-up layout is then zoomed, shifted to where the
 * aircraft's nose shows in the camera's picture, and clipped to the screen for each frame.
 * Directions have x to the right, y forward and z up, while pixel rows grow downwards. Screens of
 * other shapes are measured against an aspect of 4:3.
 */
#include "plugins/avionics/hud/placement.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"

#include <algorithm>

namespace {

constexpr float kStandardAspect = 4.0f / 3;
constexpr float kThird = 0.333333f;
constexpr float kWidestMiddleScreenDegrees = 60;
constexpr float kHiddenBelowForwardView = 0.8f;

float halfTangent(float degrees)
{
    return std::tan(degrees * kRadiansPerDegree / 2);
}

/// How many pixels a direction moves the picture for each unit of its tangent.
Vector2 focalLengths(const gfxRenderTargetDescription& screen)
{
    const bool isThreeScreens = screen.flags.has(ViewFlag::ThreeScreens);
    float across = halfTangent(screen.fieldOfView);
    if (screen.flags.has(ViewFlag::VerticalFieldOfView))
        across *= screen.aspect / kStandardAspect;
    if (isThreeScreens)
        across = geoMin(across, halfTangent(kWidestMiddleScreenDegrees));
    // Half the picture's size over the tangent of half its angle. For 1920 by 1080 with a
    // horizontal field of view of 90 degrees, across is 1 and both results are 960. Three screens
    // span three times the middle one's tangent.
    return {(screen.viewport.right + 1.0f) * 0.5f / (isThreeScreens ? 3 * across : across),
            (screen.viewport.bottom + 1.0f) * 0.5f / (across / screen.aspect)};
}

/// How far the aircraft's nose lies from the middle of the picture.
Vector2 noseShift(const gfxRenderTargetDescription& screen, const Vector3& view)
{
    const Vector2 focal = focalLengths(screen);
    const auto [azimuth, elevation] = geoDirectionAngles(view);
    const float x = -std::tan(azimuth) * focal.x;
    // The nose moves against the view: looking right shifts it left, looking up shifts it down.
    // Off to the side, the picture plane is farther from the eye, hence the length of focal
    // distance and sideways shift together.
    return {x, std::tan(elevation) * geo2Length({focal.y, x})};
}

} // namespace

Vector2 avnHUDGeometry::project(const Vector3& direction) const
{
    // A direction at right angles to the nose or behind it is left undivided, which avoids a
    // division by zero and a mirrored point.
    const float perForward = direction.y > 0 ? 1 / direction.y : 1;
    return {centre.x + direction.x * perForward * projection.x * 0.5f * width,
            centre.y - direction.z * perForward * projection.y * 0.5f * height};
}

float avnProjectionFactor(float fieldOfViewDegrees)
{
    return 1 / halfTangent(fieldOfViewDegrees);
}

avnHUDGeometry avnLayOutTexture(int size, float fieldOfViewDegrees)
{
    // Edges are inclusive, so a size of 128 gives a side of 127 and a centre at 63.5.
    const auto side = static_cast<float>(size - 1);
    const float projection = avnProjectionFactor(fieldOfViewDegrees);
    return {.width = side,
            .height = side,
            .viewport = {0, 0, size - 1, size - 1},
            .centre = {side / 2, side / 2},
            .projection = {projection, projection}};
}

avnHUDGeometry avnLayOutHUD(const gfxRenderTargetDescription& screen, Vector2 topLeft, Vector2 bottomRight,
                            Vector2 boresight)
{
    avnHUDGeometry hud{.width = static_cast<float>(screen.viewport.right - screen.viewport.left),
                       .height = static_cast<float>(screen.viewport.bottom - screen.viewport.top),
                       .aspect = screen.aspect,
                       .boresight = boresight};
    if (screen.flags.has(ViewFlag::VerticalFieldOfView))
        hud.scale.x = kStandardAspect / screen.aspect;
    else
        hud.scale.y = screen.aspect / kStandardAspect;

    const bool isThreeScreens = screen.flags.has(ViewFlag::ThreeScreens);
    const auto column = [&](float x) {
        // Places count from the middle, from -0.5 to 0.5 before scaling. On a 16:9 screen with a
        // vertical field of view the scale is 0.75, so -0.2 becomes a share of 0.35. With three
        // screens that share is taken within the middle third.
        const float share = geoClamp(0, 1, hud.scale.x * x + 0.5f);
        return truncateTo<int>(hud.width * (isThreeScreens ? share * kThird + kThird : share));
    };
    const auto row = [&](float y) { return truncateTo<int>(hud.height * geoClamp(0, 1, hud.scale.y * y + 0.5f)); };
    hud.viewport = {column(topLeft.x), row(topLeft.y), column(bottomRight.x), row(bottomRight.y)};

    if (isThreeScreens) {
        // Must follow the viewport, because column reads the scale by reference and already
        // narrows its result to a third.
        hud.aspect *= 3;
        hud.scale.x /= 3;
    }
    return hud;
}

float avnHUDVisibility(const Vector3& view)
{
    // Rises from 0 to 1 between the threshold and a forward part of 1: 0.9 gives about 0.5. For a
    // unit vector the threshold lies about 37 degrees off the nose.
    return view.y > kHiddenBelowForwardView ? geoMin(1, (view.y - kHiddenBelowForwardView) * 5) : 0;
}

std::optional<avnHUDGeometry> avnPlaceHUD(const avnHUDGeometry& layout, const gfxRenderTargetDescription& screen,
                                          const Vector3& view, float zoom)
{
    const gfxViewport& edges = screen.viewport;
    const Vector2 middle{(edges.right - edges.left) * 0.5f, (edges.bottom - edges.top) * 0.5f};
    const Vector2 shift = noseShift(screen, view);
    const auto moved = [zoom](int edge, float about, float by) {
        // Zooms about the middle, then shifts. The shift is truncated by itself, so every edge
        // moves by the same whole number of pixels and the rectangle keeps its size. Edge 100
        // about 400 at zoom 2 with a shift of 10.7 gives -200 + 10 = -190.
        return truncateTo<int>(std::trunc(about + zoom * (edge - about)) + std::trunc(by));
    };
    const int left = moved(layout.viewport.left, middle.x, shift.x);
    const int top = moved(layout.viewport.top, middle.y, shift.y);
    const int right = moved(layout.viewport.right, middle.x, shift.x);
    const int bottom = moved(layout.viewport.bottom, middle.y, shift.y);
    // Corners given in the wrong order would make a negative size, so such a display is not shown.
    const bool isInsideOut = right < left || bottom < top;
    if (isInsideOut || left >= edges.right || right <= edges.left || top >= edges.bottom || bottom <= edges.top)
        return std::nullopt;

    avnHUDGeometry hud = layout;
    // Only the viewport is clipped. The centre stays where it is, so symbols are cut off at the
    // screen's edge rather than pushed inwards.
    hud.viewport = {std::max(left, edges.left), std::max(top, edges.top), std::min(right, edges.right),
                    std::min(bottom, edges.bottom)};
    hud.centre = shift + Vector2{(layout.boresight.x + 0.5f) * (edges.right + 1.0f),
                                 (layout.boresight.y + 0.5f) * (edges.bottom + 1.0f)};
    // Taken from the screen anew, so that symbols follow the camera's present field of view.
    hud.projection = {screen.horizontalProjection, screen.verticalProjection};
    hud.zoom = zoom;
    return hud;
}
