/*
 * Turns shapes given as offsets from a camera into quads for the graphics interface. A shape is
 * first turned into the camera's axes, with x to the right, y ahead and z up, then cut or dropped
 * where it comes too near, and finally divided by its distance ahead in project. fillInFront
 * projects whatever it gets and so relies on that cut. Infrared is applied to the finished vertex
 * colours, so callers pass the same colours for either kind of camera.
 */
#include "standin/run/sortie/perspective.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/run/sketch.h"

#include <algorithm>

namespace standin {

namespace {

constexpr float kNearestDistance = 1;
constexpr int kDiscSides = 16;

// Plants are cold and dark, and roofs and fire are bright.
ColorRGBA asInfrared(const ColorRGBA& color)
{
    // Red counts most and blue not at all: a roof of red 0.72 and green 0.60 gives 0.88, a crop of
    // 0.09 and 0.15 gives 0.12. The cap holds white at 1.
    const float level = std::min(1.1f * color.red + 0.15f * color.green, 1.0f);
    return {level, level, level, color.alpha};
}

} // namespace

ColorRGBA mix(const ColorRGBA& from, const ColorRGBA& to, float share)
{
    const auto part = [&](float ColorRGBA::*channel) {
        // Callers may pass a share beyond 1 and then get the second colour unchanged.
        return std::lerp(from.*channel, to.*channel, std::clamp(share, 0.0f, 1.0f));
    };
    return {part(&ColorRGBA::red), part(&ColorRGBA::green), part(&ColorRGBA::blue), part(&ColorRGBA::alpha)};
}

Vector2 Perspective::pixelOf(const Vector3& offset) const
{
    // Nothing is cut here: a point level with the camera would divide by zero, and one behind it
    // would come out mirrored.
    return DrawingState{.viewport = m_Camera.description.viewport}.pixelOf(
        project({geoRotate(offset, m_Camera.orientation), {}}));
}

void Perspective::fill(const std::array<Corner, 4>& corners) const
{
    const auto turned = [&](const Corner& corner) {
        return Corner{geoRotate(corner.offset, m_Camera.orientation), corner.color};
    };
    // Each edge gives its end when that is in front, and the point at which it passes the camera.
    std::array<Corner, 8> visible;
    size_t count = 0;
    // Starting from the last corner closes the outline. Four edges add at most two corners each,
    // so eight places are enough.
    Corner from = turned(corners.back());
    for (const Corner& corner : corners) {
        const Corner to = turned(corner);
        if ((from.offset.y < kNearestDistance) != (to.offset.y < kNearestDistance)) {
            // The ends lie on different sides of the limit, so the divisor can't be zero. From -3
            // to 5 the share is (1 + 3) / 8 = 0.5, which lands at 1. The colour takes the same
            // share, so that the cut doesn't shift the shading.
            const float share = (kNearestDistance - from.offset.y) / (to.offset.y - from.offset.y);
            visible[count++] = {from.offset + (to.offset - from.offset) * share, mix(from.color, to.color, share)};
        }
        if (to.offset.y >= kNearestDistance)
            visible[count++] = to;
        from = to;
    }
    fillInFront({visible.data(), count});
}

void Perspective::glow(const Vector3& offset, float radius, const ColorRGBA& color) const
{
    const Vector3 centre = geoRotate(offset, m_Camera.orientation);
    // The whole disc lies at one distance, so it is either drawn or dropped and needs no cut.
    // Adding the radius makes it vanish before the camera gets inside the glow.
    if (centre.y < radius + kNearestDistance)
        return;
    // The middle and 17 points of the rim, the last on top of the first to close the disc.
    std::array<Corner, kDiscSides + 2> fan{{{centre, color}}};
    for (int side = 0; side <= kDiscSides; ++side) {
        const float angle = kTwoPi * side / kDiscSides;
        fan[side + 1] = {centre + Vector3{std::cos(angle), 0, std::sin(angle)} * radius,
                         {color.red, color.green, color.blue, 0}};
    }
    fillInFront(fan);
}

gfxQuadVertex Perspective::project(const Corner& inCameraAxes) const
{
    const auto& [offset, color] = inCameraAxes;
    const gfxRenderTargetDescription& lens = m_Camera.description;
    return {.x = offset.x / offset.y * lens.horizontalProjection,
            .depth = kDrawingPlaneDepth,
            .y = offset.z / offset.y * lens.verticalProjection,
            .color = lens.flags.has(ViewFlag::InfraredImage) ? asInfrared(color) : color,
            .u = 0,
            .v = 0};
}

void Perspective::fillInFront(std::span<const Corner> corners) const
{
    m_Graphics.gfxSetStateFlag(1);
    m_Graphics.gfxSetAlphaBlend(std::ranges::any_of(corners, [](const Corner& at) { return at.color.alpha < 1; }));
    // A quad is two triangles on the edge between its middle vertices, so it draws two blades of a fan.
    for (size_t first = 1; first + 1 < corners.size(); first += 2) {
        // Five corners take two quads, 1, 0, 2, 3 and 3, 0, 4, 4, and the repeated corner leaves
        // the last triangle without area. Fewer than three corners draw nothing.
        const QuadCorners blades{project(corners[first]), project(corners[0]), project(corners[first + 1]),
                                 project(corners[std::min(first + 2, corners.size() - 1)])};
        drawPlainQuad(m_Graphics, blades);
    }
}

} // namespace standin
