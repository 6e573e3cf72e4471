/*
 * Paints the world from back to front, since nothing tests depth: sky, hills, plain, fields, the
 * depot, and at last puffs and missile flames. Sky, hills and plain are rings at a fixed distance
 * around the camera, so they never come nearer, while the rest has a place in the world and is
 * taken relative to the camera's position. Mixing colours towards kHaze shows distance and softens
 * the seams between the layers. Nothing is kept between calls, so several cameras can draw the
 * same theatre in one frame.
 */
#include "standin/run/sortie/scenery.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

#include <algorithm>

namespace standin {

namespace {

using Corner = Perspective::Corner;

constexpr float kSkyDistance = 100000;
constexpr int kSkySectors = 48;
// One degree each, because the finest wave in drawHills is little more than 3 degrees long and
// would be lost with 48 sectors.
constexpr int kHillSectors = 360;
constexpr geoDirection kSun{277 * kRadiansPerDegree, 3.4f * kRadiansPerDegree};

constexpr float kFieldSize = 330;
constexpr int kFieldsToEachSide = 36;
constexpr float kHazeDistance = 9000;
constexpr ColorRGBA kHaze{0.36f, 0.29f, 0.38f, 1};
constexpr ColorRGBA kLand{0.13f, 0.17f, 0.12f, 1};
constexpr ColorRGBA kCrops[] = {{0.09f, 0.15f, 0.10f, 1}, {0.13f, 0.19f, 0.11f, 1}, {0.19f, 0.20f, 0.12f, 1},
                                {0.06f, 0.12f, 0.09f, 1}, {0.22f, 0.19f, 0.13f, 1}, {0.11f, 0.17f, 0.13f, 1}};

struct SkyBand
{
    float degrees;
    ColorRGBA color;
};

constexpr SkyBand kSky[] = {
    {0, {0.86f, 0.50f, 0.32f, 1}},  {2.5f, {0.62f, 0.37f, 0.38f, 1}}, {6, {0.32f, 0.26f, 0.43f, 1}},
    {12, {0.14f, 0.18f, 0.38f, 1}}, {25, {0.05f, 0.09f, 0.24f, 1}},   {90, {0.02f, 0.04f, 0.13f, 1}},
};
// The steps are small near the horizon, where the distance to the ground, and so the haze, changes
// fastest.
constexpr float kGroundBandDegrees[] = {0, -0.5f, -1, -2, -3, -5, -8, -15, -40, -90};

/// From the depot's middle, with half of its width and length.
struct Building
{
    Vector2 centre;
    Vector3 size;
};

// Listed by rising x, which is from back to front for a camera on the side of greater x. drawDepot
// keeps this order and doesn't sort.
constexpr Building kDepot[] = {{{-62, -34}, {9, 20, 8}}, {{-58, 38}, {12, 12, 11}}, {{0, -58}, {20, 8, 7}},
                               {{0, 0}, {13, 22, 12}},   {{8, 60}, {18, 8, 7}},     {{60, -14}, {8, 26, 6}}};

/// The same number from 0 to 1 whenever it is asked for the same place.
float noise(int x, int y, uint32_t kind)
{
    // Unsigned arithmetic wraps, so negative places work too. The kind separates the series for
    // one place: 0 picks the crop, 1 and 2 shift a corner.
    uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1 + static_cast<uint32_t>(y) * 0x85EBCA77 + kind * 0xC2B2AE3D;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6D;
    // At most 65535 / 65536, and so below 1, which keeps drawField's index inside kCrops.
    return ((bits ^ bits >> 13) & 0xFFFF) / 65536.0f;
}

ColorRGBA hazed(const ColorRGBA& color, float distance)
{
    // At a distance of 9000 a colour keeps about 37 percent of itself.
    return mix(kHaze, color, std::exp(-distance / kHazeDistance));
}

Vector3 farAway(float azimuth, float degrees)
{
    return geoFromAngles(azimuth, degrees * kRadiansPerDegree) * kSkyDistance;
}

/// A band all around the camera. The two edges give their corner for an azimuth.
void drawRing(const Perspective& view, int sectors, const auto& lower, const auto& upper)
{
    for (int sector = 0; sector < sectors; ++sector) {
        const float left = kTwoPi * sector / sectors;
        // The remainder brings the last sector back to exactly azimuth 0, so rounding can't leave
        // a gap in the ring.
        const float right = kTwoPi * ((sector + 1) % sectors) / sectors;
        view.fill({lower(left), lower(right), upper(right), upper(left)});
    }
}

void drawSky(const Perspective& view)
{
    const auto edge = [](const SkyBand& band) {
        return [=](float azimuth) { return Corner{farAway(azimuth, band.degrees), band.color}; };
    };
    for (size_t band = 1; band < std::size(kSky); ++band)
        drawRing(view, kSkySectors, edge(kSky[band - 1]), edge(kSky[band]));

    const Vector3 sun = geoFromAngles(kSun.azimuth, kSun.elevation) * kSkyDistance;
    // With a radius of 24000, this glow is dropped once the sun is more than about 76 degrees off
    // the line of sight.
    view.glow(sun, 0.24f * kSkyDistance, {1, 0.6f, 0.3f, 0.45f});
    view.glow(sun, 0.07f * kSkyDistance, {1, 0.85f, 0.55f, 0.9f});
    // A glow fades from its very middle, so three of similar size are stacked into a nearly solid
    // disc. At 0.01 of the sky's distance from the middle their alphas are 0.67, 0.58 and 0.50,
    // which together hide 93 percent of the sky.
    for (const float radius : {0.03f, 0.024f, 0.02f})
        view.glow(sun, radius * kSkyDistance, {1, 0.97f, 0.85f, 1});
}

void drawHills(const Perspective& view, float highestDegrees, float phase, const ColorRGBA& color)
{
    // The feet lie just below the horizon, so the plain, drawn later, covers them and no gap
    // shows.
    const auto foot = [](float azimuth) { return Corner{farAway(azimuth, -0.05f), kHaze}; };
    drawRing(view, kHillSectors, foot, [&](float azimuth) {
        // The counts must be whole numbers, or the outline wouldn't meet itself after a full turn.
        const auto wave = [&](float count) { return std::sin(count * (azimuth + phase)); };
        // The four factors add up to 0.5, so the height stays between 0 and 1 and highestDegrees
        // is the limit.
        const float height = 0.5f + 0.25f * wave(7) + 0.14f * wave(23) + 0.07f * wave(53) + 0.04f * wave(113);
        return Corner{farAway(azimuth, highestDegrees * height), color};
    });
}

void drawPlain(const Perspective& view)
{
    const auto edge = [height = static_cast<float>(view.position().z)](float degrees) {
        // The distance along the line of sight to level ground: from a height of 800, 8 degrees
        // down gives 800 / 0.139, about 5750, and 53 percent of the land's colour. At 0 degrees
        // the sine is zero, so plain haze is taken instead of dividing.
        const ColorRGBA color = degrees < 0 ? hazed(kLand, height / std::sin(-degrees * kRadiansPerDegree)) : kHaze;
        return [=](float azimuth) { return Corner{farAway(azimuth, degrees), color}; };
    };
    for (size_t band = 1; band < std::size(kGroundBandDegrees); ++band)
        drawRing(view, kSkySectors, edge(kGroundBandDegrees[band]), edge(kGroundBandDegrees[band - 1]));
}

void drawField(const Perspective& view, int column, int row)
{
    const ColorRGBA& crop = kCrops[static_cast<size_t>(noise(column, row, 0) * std::size(kCrops))];
    const auto corner = [&](int x, int y) {
        // The shift depends on the corner's own grid place, so neighbouring fields agree on it and
        // leave no gaps. It stays below half a field, which keeps the shape convex, as fill needs.
        const WorldPosition place{(x + 0.5 * noise(x, y, 1)) * kFieldSize, (y + 0.5 * noise(x, y, 2)) * kFieldSize, 0};
        const Vector3 offset = place - view.position();
        const float distance = geoLength(offset);
        // The farthest fields melt into the plain.
        const float reach = distance / (kFieldsToEachSide * kFieldSize);
        // Towards the corners of the grid the squared reach passes 1, and mix then stays at kLand.
        return Corner{offset, hazed(mix(crop, kLand, reach * reach), distance)};
    };
    view.fill({corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)});
}

void drawFields(const Perspective& view)
{
    // The grid follows the camera in whole fields, so a field keeps its place and crop. At x =
    // 1000 the column is 3, and columns -33 to 39 are drawn.
    const int column = static_cast<int>(view.position().x / kFieldSize);
    const int row = static_cast<int>(view.position().y / kFieldSize);
    for (int y = -kFieldsToEachSide; y <= kFieldsToEachSide; ++y) {
        for (int x = -kFieldsToEachSide; x <= kFieldsToEachSide; ++x)
            drawField(view, column + x, row + y);
    }
}

/// `size` is half the width, half the length, and the height.
void drawBlock(const Perspective& view, const Vector3& foot, const Vector3& size, const ColorRGBA& roof)
{
    const auto face = [&](const ColorRGBA& color, const std::array<Vector3, 4>& points) {
        std::array<Corner, 4> corners;
        // The distance of the foot serves for every point, so a face has one even colour.
        std::ranges::transform(points, corners.begin(), [&](const Vector3& point) {
            return Corner{foot + point, hazed(color, geoLength(foot))};
        });
        view.fill(corners);
    };
    // The corner that is nearest to the camera.
    const float x = std::copysign(size.x, -foot.x);
    // The foot is an offset from the camera, so the camera lies the opposite way: with foot.y =
    // 300 and size.y = 20, y is -20. The walls at x and y are then the ones facing the camera, and
    // the roof is drawn for a camera above it.
    const float y = std::copysign(size.y, -foot.y);
    const float z = size.z;
    face(mix(roof, kLand, 0.85f), {{{x, -y, 0}, {x, y, 0}, {x, y, z}, {x, -y, z}}});
    face(mix(roof, kLand, 0.5f), {{{-x, y, 0}, {x, y, 0}, {x, y, z}, {-x, y, z}}});
    face(roof, {{{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}}});
}

void drawDepot(const Perspective& view, const Vector3& offset)
{
    constexpr ColorRGBA kConcrete{0.30f, 0.28f, 0.28f, 1};
    // At height 0 the walls have no area and a flat slab is left. The slabs come first, so that
    // the buildings stand on them.
    drawBlock(view, offset, {7, 2500, 0}, kConcrete);
    drawBlock(view, offset, {88, 82, 0}, kConcrete);
    for (const auto& [centre, size] : kDepot)
        drawBlock(view, offset + Vector3{centre.x, centre.y, 0}, size, {0.72f, 0.60f, 0.52f, 1});
}

void drawPuff(const Perspective& view, const Puff& puff)
{
    const Vector3 offset = puff.position - view.position();
    const auto fading = [&](float seconds) { return std::max(1 - puff.age / seconds, 0.0f); };
    if (puff.kind == Puff::Kind::Trail) {
        // At age 2 a trail has a radius of 7 and an alpha of 0.15.
        if (fading(4) > 0)
            view.glow(offset, 2 + 2.5f * puff.age, {0.95f, 0.88f, 0.85f, 0.3f * fading(4)});
        return;
    }
    // Grows quickly and then ever more slowly: 20 at age 0, 70 at 1 and 120 at 4.
    const float radius = 20 + 50 * std::sqrt(puff.age);
    // Smoke goes beneath the fire and outlasts it: the core is gone after 2 seconds, the fire
    // after 2.5 and the smoke after 6.
    view.glow(offset, radius, {0.1f, 0.09f, 0.1f, fading(6)});
    view.glow(offset, radius, {1, 0.5f, 0.12f, fading(2.5f)});
    view.glow(offset, radius / 2, {1, 0.95f, 0.7f, fading(2)});
}

// At its true size a missile would be less than a pixel, so its flame keeps its size in the view.
void drawFlame(const Perspective& view, const WorldPosition& position)
{
    const Vector3 offset = position - view.position();
    view.glow(offset, 0.009f * geoLength(offset), {1, 0.7f, 0.3f, 0.9f});
    view.glow(offset, 0.004f * geoLength(offset), {1, 1, 1, 1});
}

} // namespace

void drawScenery(const Perspective& view, const Theatre& theatre)
{
    drawSky(view);
    // The farther ridge is higher and closer to the haze in colour, and has to come first. A
    // different phase keeps the two outlines from matching.
    drawHills(view, 2.2f, 0, {0.47f, 0.32f, 0.39f, 1});
    drawHills(view, 1.2f, 2, {0.31f, 0.25f, 0.36f, 1});
    drawPlain(view);
    drawFields(view);
    drawDepot(view, theatre.depot.position - view.position());
    for (const Puff& puff : theatre.puffs)
        drawPuff(view, puff);
    if (theatre.cruiseMissile.active)
        drawFlame(view, theatre.cruiseMissile.position);
    if (theatre.interceptor)
        drawFlame(view, *theatre.interceptor);
}

} // namespace standin
