/*
 * Draws the symbols over the TV picture in display coordinates, which run from -1 to 1 with y
 * upward. The constructor reads the settings, textures and colours once and derives the edges of
 * the picture from its pixel limits. Each call of avnDraw then combines them with the camera's
 * flags and the tracker's state. The order of drawing matters, since what comes later lies on top.
 */
#include "plugins/avionics/tv/overlay.h"

#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

constexpr ColorRGBA kDefaultColor{1, 1, 1, 0.5f};

/// One pixel of a texture of `kHairlineTextureWidth`; a larger texture gets lines that look the same.
constexpr float kPixel = 0.015625f;
// Up to this width, lines are drawn with a width of 0.
constexpr int kHairlineTextureWidth = 128;

constexpr float kCrossHalfLength = 0.2f;
// With the arm's 0.2 this makes 1, so the cross at its farthest just touches the edge of the
// display.
constexpr float kCrossTravel = 0.8f;
/// 30 degrees reach the edge of the display.
constexpr float kCrossPerRadian = 1.9098593f;
constexpr float kDotHalfSize = 0.016f;
// The dot's half size brings this to 0.996, so the whole dot stays on the display.
constexpr float kDotTravel = 0.98f;

// Each axis is clamped by itself, so a marker that is out of range to one side still shows the
// other angle correctly.
Vector2 markerPosition(geoDirection gimbal, float perRadian, float travel)
{
    return {geoClamp(-travel, travel, gimbal.azimuth * perRadian),
            geoClamp(-travel, travel, gimbal.elevation * perRadian)};
}

/// Where the camera looks, seen from the nose.
Vector2 crossPosition(geoDirection gimbal)
{
    return markerPosition(gimbal, kCrossPerRadian, kCrossTravel);
}

/// Where the nose points, seen through the camera.
Vector2 dotPosition(geoDirection gimbal, float fieldOfView)
{
    // The sign is reversed because the nose drifts left in the picture as the camera turns right.
    // Half a field of view reaches the edge: with 0.1 radians, an azimuth of 0.02 puts the dot at
    // -0.4.
    return markerPosition(gimbal, -2 / fieldOfView, kDotTravel);
}

// Gives nothing if the filter is switched off or its material cannot be read, and avnDraw then
// leaves the filter out. The flag is tested first, so the material of an unused filter is not
// read.
std::optional<MaterialData> readFilter(gfxIGraphicsEngineClass& graphics, const avnSection& section)
{
    MaterialData material{};
    if (!section.flag(L"ApplyFilter") ||
        !graphics.gfxReadMaterial(&material, &section.ini(), section.text(L"FilterMaterial")))
        return std::nullopt;
    // A material that names no effect gets this one.
    if (strIsEmpty(material.effectShaderName))
        strCopy(material.effectShaderName, L"qnColor1.fx");
    return material;
}

} // namespace

// The edges are computed from the limits, so m_Limits must stay declared before m_Edges: members
// are initialised in the order of their declaration.
avnTVOverlay::avnTVOverlay(gfxIGraphicsEngineClass& graphics, const avnSection& section, avnTextureSize size)
    : m_Limits{section.displayLimits(size.width, size.height)},
      m_Edges{edgesOf(m_Limits, size)},
      m_LineWidth{size.width > kHairlineTextureWidth ? kPixel : 0},
      m_OverlayTexture{avnTexture::load(graphics, section.text(L"OverlayTexture"), TextureAlpha::Transparent,
                                        TextureSearch::CurrentFolder)},
      m_FilterMaterial{readFilter(graphics, section)},
      m_GateColor{section.color(L"TrackingGateColor").value_or(kDefaultColor)},
      m_GimbalColor{section.color(L"GimbleAngleColor").value_or(kDefaultColor)}
{}

avnTVOverlay::Edges avnTVOverlay::edgesOf(const gfxViewport& limits, avnTextureSize size)
{
    // In a texture 256 wide, pixel 0 becomes -1, 128 becomes 0 and 256 becomes 1. The factor 2.0f
    // comes first to keep the division out of integers.
    const auto x = [&](int pixel) { return 2.0f * pixel / size.width - 1; };
    // Pixels count downward and the display upward, so row 0 becomes 1.
    const auto y = [&](int pixel) { return 1 - 2.0f * pixel / size.height; };
    return {.left = x(limits.left), .top = y(limits.top), .right = x(limits.right), .bottom = y(limits.bottom)};
}

void avnTVOverlay::avnDraw(avnCanvas& canvas, const avnCamera& camera, const avnTVTracker& tracker) const
{
    const avnCameraRecord& record = camera.record;
    // The record holds degrees, while the tracker expects radians.
    drawGate(canvas, record.flags, tracker.avnGateSize(record.fieldOfView * kRadiansPerDegree));
    drawGimbalMarker(canvas, record, tracker.gimbalDirection());
    drawSight(canvas, camera, tracker);
    // Drawn after the gate, marker and sight, so the filter covers them too; only the overlay
    // texture comes on top of it.
    if (m_FilterMaterial && !record.flags.has(CameraFlag::BypassFilter))
        canvas.avnDrawMaterialQuad(&*m_FilterMaterial, kCentre, kWholeDisplay);
    canvas.avnDrawTexturedQuad(m_OverlayTexture.handle(), kCentre, kWholeDisplay);
}

void avnTVOverlay::drawGate(avnCanvas& canvas, CameraFlags flags, float gate) const
{
    const auto line = [&](Vector2 from, Vector2 to) { canvas.avnDrawLine(from, to, m_GateColor, m_LineWidth); };
    // The names are bound by position and must follow the order of the members of Edges.
    const auto [left, top, right, bottom] = m_Edges;

    if (flags.has(CameraFlag::TrackingGate1)) {
        // The four lines run from the edges of the picture inward and stop at the gate, leaving
        // the middle open. With a bottom edge of -0.9 and a gate of 0.25, this one goes from -0.9
        // to -0.25.
        line({0, bottom}, {0, -gate});
        line({0, gate}, {0, top});
        line({left, 0}, {-gate, 0});
        line({gate, 0}, {right, 0});
    } else if (flags.has(CameraFlag::TrackingGate2)) {
        // Marks only the corners of the gate, each with a small square.
        for (const Vector2 corner : {Vector2{-gate, gate}, {gate, gate}, {-gate, -gate}, {gate, -gate}})
            canvas.avnDrawMaterialQuadAlpha(nullptr, corner, {kPixel, kPixel}, m_GateColor.alpha);
    } else if (flags.has(CameraFlag::TrackingGate3)) {
        // Two upright and two level lines across the whole picture enclose the gate where they
        // cross.
        for (const float x : {gate, -gate})
            line({x, bottom}, {x, top});
        for (const float y : {gate, -gate})
            line({left, y}, {right, y});
    }
}

void avnTVOverlay::drawGimbalMarker(avnCanvas& canvas, const avnCameraRecord& camera, geoDirection gimbal) const
{
    if (camera.flags.has(CameraFlag::GimbalDisplay1)) {
        const Vector2 centre = crossPosition(gimbal);
        // Each arm is half a line, taken both ways from the centre.
        for (const Vector2 arm : {Vector2{kCrossHalfLength, 0}, {0, kCrossHalfLength}})
            canvas.avnDrawLine(centre - arm, centre + arm, m_GimbalColor, m_LineWidth);
    } else if (camera.flags.has(CameraFlag::GimbalDisplay2)) {
        canvas.avnDrawMaterialQuadAlpha(nullptr, dotPosition(gimbal, camera.fieldOfView * kRadiansPerDegree),
                                        {kDotHalfSize, kDotHalfSize}, m_GateColor.alpha);
    }
}

void avnTVOverlay::drawSight(avnCanvas& canvas, const avnCamera& camera, const avnTVTracker& tracker) const
{
    // The search sight shows until the target is available, and again once it is lost.
    const avnTexture& sight = camera.searchSight && !tracker.isTargetAvailable() ? camera.searchSight : camera.sight;
    // The quad is centred on the display even if the limits are not, so it takes the larger
    // distance on each axis: edges at -0.9 and 0.7 give a half width of 0.9.
    const Vector2 halfSize{geoMax(m_Edges.right, -m_Edges.left), geoMax(m_Edges.top, -m_Edges.bottom)};
    if (camera.record.flags.has(CameraFlag::SightTurnsWithElevation))
        canvas.avnDrawRotatedQuad(sight.handle(), kCentre, halfSize, -tracker.gimbalDirection().elevation);
    else
        canvas.avnDrawTexturedQuad(sight.handle(), kCentre, halfSize);
}
