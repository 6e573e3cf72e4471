/*
 * Converts azimuth and range to a pixel inside the scope's limits, and from there to display
 * coordinates from -1 to 1, where y grows upwards although rows count downwards. Mode and range
 * are copied on construction, so a change of either needs a new mapping.
 */
#include "plugins/avionics/scope/mapping.h"

#include "plugins/support/geometry/scalars.h"

namespace {

float displayX(float column, int size)
{
    return 2 * column / size - 1;
}

float displayY(float row, int size)
{
    return 1 - 2 * row / size;
}

} // namespace

avnScopeMapping::avnScopeMapping(const avnRadarState& radar)
    : limits{radar.displaySettings().limits},
      size{radar.settings.scopeSize},
      scanArc{radar.displaySettings().scanArc},
      fullRange{radar.currentRange},
      ppi{radar.displaySettings().ppi}
{}

float avnScopeMapping::avnScopeX(float azimuth) const
{
    // Azimuth 0 falls midway and plus or minus scanArc on the edges. With limits 100 and 500 and
    // an arc of 0.5, azimuth 0.25 gives 0.75 * 400 + 100 = 400.
    return (azimuth * 0.5f / scanArc + 0.5f) * (limits.right - limits.left) + limits.left;
}

float avnScopeMapping::avnScopeY(float range) const
{
    return (1 - range / fullRange) * (limits.bottom - limits.top) + limits.top;
}

float avnScopeMapping::avnScopeXNormalized(float azimuth) const
{
    return displayX(avnScopeX(azimuth), size);
}

float avnScopeMapping::avnScopeYNormalized(float range) const
{
    return displayY(avnScopeY(range), size);
}

Vector2 avnScopeMapping::avnRadarToScopeNormalized(float azimuth, float range) const
{
    Vector2 pixel{avnScopeX(azimuth), avnScopeY(range)};
    if (ppi) {
        const float radius = range / fullRange * (limits.bottom - limits.top);
        pixel = {std::sin(azimuth) * radius + (limits.left + limits.right) * 0.5f,
                 limits.bottom - std::cos(azimuth) * radius};
    }
    // Whatever lies beyond the display is held at its edge.
    return {geoClamp(-1, 1, displayX(pixel.x, size)), geoClamp(-1, 1, displayY(pixel.y, size))};
}
