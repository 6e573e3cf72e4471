#pragma once

#include "plugins/avionics/radar/state.h"

/// Where an azimuth and a range lie on the scope. A B-scope has the azimuth across and the range upwards; a PPI is a
/// plan view with the aircraft at the bottom centre. With an arc or a range of 0 the results are not finite.
struct avnScopeMapping
{
    /// The radar's present mode and range setting.
    explicit avnScopeMapping(const avnRadarState& radar);

    /// The B-scope's pixel column and row.
    float avnScopeX(float azimuth) const;
    float avnScopeY(float range) const;

    /// The same in display coordinates.
    float avnScopeXNormalized(float azimuth) const;
    float avnScopeYNormalized(float range) const;

    /// Display coordinates on either kind of scope, kept on the display.
    Vector2 avnRadarToScopeNormalized(float azimuth, float range) const;

    gfxViewport limits;
    int size; ///< of the whole scope, in pixels each way
    float scanArc;
    float fullRange;
    bool ppi;
};

/// The mapping for a value that is in display coordinates already.
constexpr float avnIdentity(float value)
{
    return value;
}
