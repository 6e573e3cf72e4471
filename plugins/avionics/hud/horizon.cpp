#include "plugins/avionics/hud/horizon.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"

namespace {

// In display widths. Its corners lie 0.71 from its centre, so the ground still covers them from that far up.
constexpr float kGroundSide = 2;
constexpr float kFarthestGroundEdge = 1.25f;

constexpr float kMarkerSpacing = 1.0f / kGroundMarkerCount;

} // namespace

avnHorizon::avnHorizon(const Attitude& attitude) : pitch{geoWrapPi(attitude.pitch)}
{
    // Past the vertical, the aircraft is on its back and the nose is on its way to the other horizon.
    const bool isPastVertical = std::fabs(pitch) > kHalfPi;
    if (isPastVertical)
        pitch = std::copysign(kPi, pitch) - pitch;
    turn = avnTurn{geoWrapPi(isPastVertical ? kPi - attitude.roll : -attitude.roll)};
}

Vector2 avnHorizon::pointAt(const avnHUDGeometry& display, float above, float along) const
{
    const Vector2 angles = turn({along, -above});
    return display.project(geoFromAngles(angles.x, -angles.y));
}

float avnHorizon::driftOf(float angleOfAttack, float sideslip) const
{
    return sideslip * turn.cosine + angleOfAttack * turn.sine;
}

avnGroundSquare avnPlaceGround(const avnHUDGeometry& display, const avnHorizon& horizon)
{
    Vector2 edge = horizon.pointAt(display, -horizon.pitch);
    // In a steep dive the horizon is so far up that a square hung from it would end before the display does.
    const float farthest = kFarthestGroundEdge * display.width;
    if (horizon.pitch < 0 && geo2Length(edge - display.centre) > farthest)
        edge = display.centre + horizon.turn({0, -farthest});
    return {edge, kGroundSide * display.width};
}

std::array<avnGroundSquare, kGroundMarkerCount> avnPlaceGroundMarkers(const avnHUDGeometry& display,
                                                                      const avnHorizon& horizon, float scroll)
{
    const Vector2 origin = horizon.pointAt(display, -horizon.pitch);
    const float nearest = avnPositiveMod(scroll, kMarkerSpacing);
    // Each time a new marker comes over the horizon, the others move up one place and keep their sides.
    bool isRight = truncateTo<int>(std::ceil(scroll / kMarkerSpacing)) % 2 == 0;

    std::array<avnGroundSquare, kGroundMarkerCount> markers;
    for (int i = 0; i < kGroundMarkerCount; ++i, isRight = !isRight) {
        const float down = i * kMarkerSpacing + nearest;
        const float aside = 0.4f * down + 0.15f;
        const Vector2 place = horizon.turn({isRight ? aside : -aside, down});
        markers[i] = {origin + Vector2{place.x * display.width, place.y * display.height}, 50 * down + 25};
    }
    return markers;
}
