#pragma once

#include "plugins/avionics/hud/painter.h"

/// How the world's horizon lies on a display.
struct avnHorizon
{
    explicit avnHorizon(const Attitude& attitude);

    /// Where the point shows that lies `above` the nose, square to the horizon, and `along` the horizon to its right.
    Vector2 pointAt(const avnHUDGeometry& display, float above, float along = 0) const;
    /// How far along the horizon the flight path lies from the nose.
    float driftOf(float angleOfAttack, float sideslip) const;

    float pitch; ///< within a right angle either way
    avnTurn turn{0};
};

/// One of the squares that make up the ground on the VDI.
struct avnGroundSquare
{
    Vector2 topCentre;
    float side;
};

inline constexpr int kGroundMarkerCount = 8;

/// The square that covers all that lies below the horizon.
avnGroundSquare avnPlaceGround(const avnHUDGeometry& display, const avnHorizon& horizon);

/// Markers to the left and right by turns, which grow as they stream down from the horizon. A `scroll` from 0 to 1
/// takes each of them the whole way.
std::array<avnGroundSquare, kGroundMarkerCount> avnPlaceGroundMarkers(const avnHUDGeometry& display,
                                                                      const avnHorizon& horizon, float scroll);
