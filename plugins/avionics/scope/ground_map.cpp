/*
 * Paints the strip of ground that the antenna swept since the last frame into a lasting grid of
 * brightness, and copies that grid into a texture. Fill first finds the far end of the beam and
 * where, if anywhere, the beam meets the terrain; run then hands over to fillSector for a PPI or
 * fillColumns for a B-scope. Both put noise into the strip and add a ground return only from the
 * hit outward. Cells outside the strip keep what earlier frames left there.
 */
#include "plugins/avionics/scope/ground_map.h"

#include "plugins/avionics/common/relative_position.h"
#include "plugins/avionics/scope/mapping.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

constexpr int kSize = avnGroundMap::kSize;
constexpr float kBeamDepression = 0.08726646f;
// Ground whose normal has no more upward component than this gives the full highlight.
constexpr float kSteepSlope = 0.9f;

// The result lies within 0 to kSize - 1 whatever comes in, so it can index the cells directly.
int toCell(double position)
{
    return std::clamp(truncateTo<int>(position), 0, kSize - 1);
}

/// The scope's mapping with cells in place of pixels.
avnScopeMapping mappingInCells(const avnRadarState& radar)
{
    avnScopeMapping mapping{radar};
    const double scale = static_cast<double>(kSize) / mapping.size;
    const gfxViewport pixels = mapping.limits;
    // Left and top round up, right and bottom down, which keeps the cells inside the scope's
    // limits. On a 512-pixel scope the scale is 0.25, so limits of 30 and 401 pixels become cells
    // 8 and 100.
    mapping.limits = {toCell(std::ceil(pixels.left * scale)), toCell(std::ceil(pixels.top * scale)),
                      toCell(pixels.right * scale), toCell(pixels.bottom * scale)};
    mapping.size = kSize;
    return mapping;
}

bool isFinite(const WorldPosition& position)
{
    // A NaN or an infinity in any coordinate carries through the sum, so one test covers all
    // three.
    return std::isfinite(position.x + position.y + position.z);
}

/// One frame's work on the map.
class Fill
{
public:
    Fill(const avnEngine& engine, const avnRadarState& radar, avnGroundMap::Cells& cells)
        : m_Engine{engine},
          m_Radar{radar},
          m_Display{radar.displaySettings()},
          m_Mapping{mappingInCells(radar)},
          m_Cells{cells}
    {}

    void run()
    {
        const Attitude& own = m_Radar.own.angles;
        // One ray, midway between the previous and the present azimuth, stands for the whole
        // strip: a sweep from 0.10 to 0.14 is probed at 0.12.
        const Vector3 beam = geoFromAngles((m_Radar.antenna.azimuth + m_Radar.previousAzimuth) / 2 + own.heading,
                                           m_Radar.antenna.elevation + own.pitch - kBeamDepression);
        m_FarPoint = m_Radar.radarPosition + beam * m_Radar.currentRange;
        // The rounding in mappingInCells can leave no row at all: at a scale of 0.25, a top of 1
        // and a bottom of 3 pixels become cells 1 and 0.
        if (!isFinite(m_FarPoint) || m_Mapping.limits.top > m_Mapping.limits.bottom)
            return;
        m_Engine.world->wldClampPosition(&m_FarPoint);
        // A false result is the one that counts as a hit.
        if (WorldPosition hit{}; !m_Engine.terrain->terIntersectRay(m_FarPoint, m_Radar.radarPosition, &hit))
            m_Hit = hit;
        m_Display.ppi ? fillSector() : fillColumns();
    }

private:
    float noise() const { return m_Engine.random->rndGetFloat(m_Display.mapNoiseLevel); }

    float groundReturn(const WorldPosition& point) const
    {
        if (!isFinite(point) || m_Engine.terrain->terIsNoReturnAt(point.x, point.y))
            return 0;
        const float highlight = m_Display.mapHighlightLevel;
        if (m_Engine.mission->msnGetObjectAt(point) != kNoObject)
            return m_Display.ppi ? highlight + m_Display.mapBackgroundLevel : highlight;
        Vector3 normal{0, 0, 1};
        m_Engine.terrain->terGetNormal(point.x, point.y, &normal);
        // The two cases meet at the threshold: a normal.z of 0.9 gives (1 - 0.9) * 10 = 1 times
        // the highlight, 0.95 gives half of it, and level ground shows the background alone.
        return (normal.z < kSteepSlope ? highlight : (1 - normal.z) * highlight * 10) + m_Display.mapBackgroundLevel;
    }

    void fillColumns()
    {
        // The antenna may sweep either way, hence the sorting. Both end columns are included, so
        // at least one is renewed even when the azimuth has not moved.
        const auto [first, last] = std::minmax({toCell(avnRound(m_Mapping.avnScopeX(m_Radar.previousAzimuth))),
                                                toCell(avnRound(m_Mapping.avnScopeX(m_Radar.antenna.azimuth)))});
        const int top = m_Mapping.limits.top;
        const int bottom = m_Mapping.limits.bottom;
        // Nothing answers from nearer than where the beam meets the ground.
        const int hitRow = m_Hit ? std::clamp(avnRound(m_Mapping.avnScopeY(hitDistance())), top, bottom) : top;

        for (int row = bottom; row >= top; --row) {
            // With hitRow 60 and top 10, row 59 is step 0 of 50, at the hit, and row 10 is step
            // 49, just short of the far point. Without a hit, hitRow equals top, so no row asks
            // for a point; this also keeps steps from being 0 and m_Hit from being read while
            // empty.
            const float ground = row < hitRow ? groundReturn(pointBeyondHit(hitRow - 1 - row, hitRow - top)) : 0;
            for (int column = first; column <= last; ++column)
                m_Cells[row][column] = noise() + ground;
        }
    }

    WorldPosition pointBeyondHit(int step, int steps) const
    {
        const double share = static_cast<double>(step) / steps;
        return {std::lerp(m_Hit->x, m_FarPoint.x, share), std::lerp(m_Hit->y, m_FarPoint.y, share), m_Hit->z};
    }

    void fillSector()
    {
        constexpr int kApex = kSize / 2;
        const gfxViewport& limits = m_Mapping.limits;
        const int radius = limits.bottom - limits.top - 1;
        if (radius <= 0)
            return;
        const float metresPerCell = m_Radar.currentRange / radius;
        // The picture squeezes the scanned arc into an arc of its own.
        const float arcFactor = m_Display.mapPPIArc / m_Display.scanArc;
        // Cells across for each cell up. With an arcFactor of 0.5, an azimuth of 0.6 is drawn at
        // 0.3, a slope of about 0.31.
        const float leftSlope = std::tan(arcFactor * geoMin(m_Radar.previousAzimuth, m_Radar.antenna.azimuth));
        const float rightSlope = std::tan(arcFactor * geoMax(m_Radar.previousAzimuth, m_Radar.antenna.azimuth));
        const float hitCells = m_Hit ? hitDistance() / metresPerCell : 0;
        // Squares are compared to spare a root for each cell: a hit 30 cells out gives 900.
        // Without a hit, INT_MAX lies beyond every cell, which leaves noise alone.
        const int nearestSquared = m_Hit ? truncateTo<int>(hitCells * hitCells) : INT_MAX;

        for (int up = 0; up < radius; ++up) {
            // The limits become offsets from the apex column: a left limit of 8 is 8 - 64 = -56.
            const int first = std::max(truncateTo<int>(up * leftSlope + 0.5f), limits.left - kApex);
            const int last = std::min(truncateTo<int>(up * rightSlope + 0.5f), limits.right - kApex);
            for (int across = first; across <= last; ++across) {
                const int squared = up * up + across * across;
                if (squared >= radius * radius)
                    continue;
                float& cell = m_Cells[limits.bottom - up][kApex + across] = noise();
                if (squared >= nearestSquared) {
                    // Undoes the squeeze to find the true bearing: 0.3 in the picture, divided by
                    // 0.5, is azimuth 0.6 again.
                    const float bearing = std::atan2(across, up) / arcFactor + m_Radar.own.angles.heading;
                    const float distance = std::sqrt(squared) * metresPerCell;
                    cell += groundReturn(m_Radar.radarPosition + geoFromAngles(bearing, 0) * distance);
                }
            }
        }
    }

    // Needs a hit; both callers test m_Hit first.
    float hitDistance() const { return avnGroundDistance(m_Radar.radarPosition, *m_Hit); }

    const avnEngine& m_Engine;
    const avnRadarState& m_Radar;
    const avnRadarDisplayClass& m_Display;
    const avnScopeMapping m_Mapping;
    avnGroundMap::Cells& m_Cells;
    WorldPosition m_FarPoint{};
    std::optional<WorldPosition> m_Hit; ///< none when the beam stays clear of the ground
};

} // namespace

void avnGroundMap::fill(const avnEngine& engine, const avnRadarState& radar)
{
    Fill{engine, radar, m_Cells}.run();
}

bool avnGroundMap::copyTo(gfxIGraphicsEngineClass& graphics, int texture) const
{
    gfxLockedTexture locked{};
    if (texture == kNoTexture || !graphics.gfxLockTexture(texture, &locked))
        return false;

    constexpr int kGreen = 1;
    constexpr int kAlpha = 3;
    for (int row = 0; row < kSize; ++row) {
        std::byte* texels = locked.bits + row * locked.pitch;
        // Cells of 0 or less write nothing below, so without this the previous picture would show
        // through.
        std::fill_n(texels, kSize * kBytesPerTexel, std::byte{});
        // The border stays clear, so that filtering smears nothing along the edges of the scope.
        for (int column = 1; row > 0 && row < kSize - 1 && column < kSize - 1; ++column) {
            if (const float level = m_Cells[row][column]; level > 0) {
                std::byte* texel = texels + column * kBytesPerTexel;
                texel[kGreen] = std::byte{255};
                // Brightness goes into alpha while green stays full: 0.5 becomes 127. Highlight,
                // background and noise can add up to more than 1, which would not fit a byte, so
                // such levels stop at 255.
                texel[kAlpha] = static_cast<std::byte>(level < 1 ? static_cast<int>(level * 255) : 255);
            }
        }
    }
    graphics.gfxUnlockTexture(texture);
    return true;
}
