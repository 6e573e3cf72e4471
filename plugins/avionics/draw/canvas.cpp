/*
 * Renders flat quads, lines and text into textures through a render target whose camera looks at a
 * single drawing plane. The target is made along with the radar font. For each frame
 * avnBeginDisplayRender puts it in place of the engine's own target, selectTexture and the scene
 * calls choose where the drawing goes, and avnEndDisplayRender puts the old one back. Quads pass
 * through drawQuad, which relies on its caller having set the primitive type and the texture or
 * material.
 */
#include "plugins/avionics/draw/canvas.h"

#include "core/ini/ini_file.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"
#include "plugins/support/graphics_readers.h"

#include <array>
#include <utility>

namespace {

constexpr wchar_t kRadarFontSection[] = L"RadarFont";
constexpr ColorRGBA kWhite{1, 1, 1, 1};

/// Top-left, top-right, bottom-left, bottom-right.
using Corners = std::array<Vector2, kVerticesPerQuad>;

bool isOnDisplay(Vector2 position)
{
    // Only the centre is tested, edges included, so a quad centred at (1, 0) is drawn although
    // half of it sticks out. A NaN coordinate fails the comparison and counts as outside.
    return std::fabs(position.x) <= 1 && std::fabs(position.y) <= 1;
}

Corners cornersAround(Vector2 centre, Vector2 right, Vector2 up)
{
    // The order must match kTexCoords in drawQuad, or the image comes out mirrored or twisted.
    // Both vectors are half-extents: right (0.5, 0) and up (0, 0.25) around the origin put the
    // first corner at (-0.5, 0.25).
    return {centre - right + up, centre + right + up, centre - right - up, centre + right - up};
}

Corners uprightCorners(Vector2 centre, Vector2 halfSize)
{
    return cornersAround(centre, {halfSize.x, 0}, {0, halfSize.y});
}

void drawQuad(gfxIGraphicsEngineClass& graphics, const Corners& corners, const ColorRGBA& color)
{
    constexpr TexCoord kTexCoords[kVerticesPerQuad] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    gfxQuadVertex vertices[kVerticesPerQuad];
    // The engine's second coordinate is the depth, so the display's y goes into the third.
    for (int i = 0; i < kVerticesPerQuad; ++i)
        vertices[i] = {corners[i].x, kDrawingPlaneDepth, corners[i].y, color, kTexCoords[i].u, kTexCoords[i].v};
    graphics.gfxSetQuadVertices(1, vertices);
    graphics.gfxDrawPrimitives();
}

void drawTexture(gfxIGraphicsEngineClass& graphics, int texture, const Corners& corners)
{
    graphics.gfxSetPrimitiveType(PrimitiveType::Quads);
    graphics.gfxSetTexture(texture);
    drawQuad(graphics, corners, kWhite);
}

} // namespace

int avnScaleFontSize(int size)
{
    // The factor is 1.6 and the fraction is dropped: 10 becomes 16, and 12 becomes 19.
    return truncateTo<int>(size * 1024.0 / 640.0);
}

void avnCanvas::avnReadRadarFont(iniFileClass* ini)
{
    createRenderTarget();
    // Stays kNoFont on each early way out, which avnSelectFont takes as nothing to select.
    m_RadarFont = kNoFont;
    if (!ini || !ini->iniHasSection(kRadarFontSection))
        return;

    FontData font{};
    iniReadFont(font, *ini, kRadarFontSection);
    font.flags.set(FontFlag::Display);
    font.size = avnScaleFontSize(font.size);
    m_RadarFont = graphics().gfxCreateFont(font);
    if (m_RadarFont != kNoFont)
        m_RadarFontColor = iniReadColorRGBA(*ini, kRadarFontSection, L"Color").value_or(m_RadarFontColor);
}

void avnCanvas::createRenderTarget()
{
    avnReleaseDisplayRenderTarget();
    m_Target = graphics().gfxCreateRenderTarget();
    if (!m_Target)
        return;

    // With this camera, -1 to 1 on the drawing plane spans the viewport.
    fetchDescription();
    m_Description->viewport = {1, 1, 254, 254};
    // At 90 degrees half the visible width equals the distance, as the tangent of 45 degrees is 1.
    // The span from -1 to 1 therefore fills the view at distance 1, which lies between the near
    // and far limits.
    m_Description->fieldOfView = 90;
    m_Description->aspect = 1;
    m_Description->nearDistance = 0.1f;
    m_Description->farDistance = 1.1f;
    m_Description->fogDistance = 0;
    m_Extra = {};
    // The description now points into this canvas, so the pointer has to be cleared before the
    // target is given back.
    m_Description->extra = &m_Extra;
    m_Target->gfxSetPosition({0, 0, 0});
    m_Target->gfxSetOrientation(avnMakeRotationMatrix({}));
}

void avnCanvas::fetchDescription()
{
    gfxRenderTargetDescription* description = m_Target->gfxGetDescription();
    // The spare keeps m_Description from ever being null, so viewport() can be used even without a
    // target.
    m_Description = description ? description : &m_SpareDescription;
}

void avnCanvas::avnReleaseDisplayRenderTarget()
{
    if (!m_Target)
        return;
    fetchDescription();
    m_Description->extra = nullptr;
    // Moves off the target's description before the release, after which that pointer could
    // dangle.
    m_Description = &m_SpareDescription;
    graphics().gfxReleaseRenderTarget(&m_Target);
}

void avnCanvas::avnBeginDisplayRender()
{
    if (!m_Target)
        return;
    // Saves only when nothing is saved yet. A second begin without an end would otherwise save our
    // own target and lose the engine's.
    if (!m_SavedTarget)
        m_SavedTarget = graphics().gfxGetRenderTarget();
    graphics().gfxSetRenderTarget(m_Target);
    fetchDescription();
}

void avnCanvas::avnEndDisplayRender()
{
    if (m_SavedTarget)
        graphics().gfxSetRenderTarget(std::exchange(m_SavedTarget, nullptr));
    graphics().gfxSetRenderTexture(kRenderToScreen);
}

void avnCanvas::selectTexture(int texture, int width, int height)
{
    // The right and bottom edges are the last pixels: a width of 256 gives 0 to 255.
    viewport() = {0, 0, width - 1, height - 1};
    graphics().gfxSetRenderTexture(texture);
}

void avnCanvas::beginScene()
{
    graphics().gfxBeginScene();
    graphics().gfxBegin2D();
    graphics().gfxSetStateFlag(1);
}

void avnCanvas::endScene()
{
    graphics().gfxEnd2D();
    graphics().gfxEndScene();
}

void avnCanvas::avnDrawTexturedQuad(int texture, Vector2 centre, Vector2 halfSize)
{
    if (texture != kNoTexture && isOnDisplay(centre))
        drawTexture(graphics(), texture, uprightCorners(centre, halfSize));
}

void avnCanvas::avnDrawRotatedQuad(int texture, Vector2 centre, Vector2 halfSize, float angle)
{
    if (texture != kNoTexture && isOnDisplay(centre)) {
        const Vector2 right = geoRotate2D({1, 0}, -angle);
        // A quarter turn anticlockwise from right. For an angle of pi/2, right is (0, -1) and up
        // is (1, 0), so the top of the image points to the right.
        const Vector2 up{-right.y, right.x};
        drawTexture(graphics(), texture, cornersAround(centre, right * halfSize.x, up * halfSize.y));
    }
}

void avnCanvas::avnDrawMaterialQuad(const MaterialData* material, Vector2 centre, Vector2 halfSize)
{
    if (!isOnDisplay(centre))
        return;
    graphics().gfxSetPrimitiveType(PrimitiveType::Quads);
    graphics().gfxSetMaterial(material);
    drawQuad(graphics(), uprightCorners(centre, halfSize), kWhite);
}

void avnCanvas::avnDrawMaterialQuadAlpha(const MaterialData* material, Vector2 centre, Vector2 halfSize, float alpha)
{
    if (!isOnDisplay(centre))
        return;
    graphics().gfxSetPrimitiveType(PrimitiveType::Quads);
    graphics().gfxSetMaterial(material);
    // Blending is not switched off again here.
    graphics().gfxSetAlphaBlend(1);
    drawQuad(graphics(), uprightCorners(centre, halfSize), {1, 1, 1, alpha});
}

void avnCanvas::avnDrawLine(Vector2 from, Vector2 to, const ColorRGBA& color, float width)
{
    const bool isWide = width > 0;
    graphics().gfxSetPrimitiveType(isWide ? PrimitiveType::Quads : PrimitiveType::Lines);
    graphics().gfxSetMaterial(nullptr);
    graphics().gfxSetAlphaBlend(color.alpha < 1);
    if (isWide) {
        const Vector2 along = geo2Normalize(from - to) * (width / 2);
        // Across is perpendicular to the line and half its width long. From (0, 0) to (0, 1) with
        // width 0.2 it is (-0.1, 0), so the corners run from (-0.1, 1) to (0.1, 0) in the order
        // that drawQuad expects.
        const Vector2 across{along.y, -along.x};
        drawQuad(graphics(), {to + across, to - across, from + across, from - across}, color);
    } else {
        const gfxLineVertex ends[] = {{from.x, kDrawingPlaneDepth, from.y, color},
                                      {to.x, kDrawingPlaneDepth, to.y, color}};
        graphics().gfxSetLineVertices(std::size(ends), ends);
        graphics().gfxDrawPrimitives();
    }
}

void avnCanvas::avnSelectFont(int font, const ColorRGBA* color)
{
    // The radar font brings its own colour, so one passed along with kNoFont is ignored. For other
    // fonts a null colour leaves the text colour as it is.
    if (font == kNoFont) {
        font = m_RadarFont;
        color = &m_RadarFontColor;
    }
    if (font == kNoFont)
        return;
    graphics().gfxSelectFont(font);
    if (color)
        graphics().gfxSetTextColor(*color);
}

void avnCanvas::avnDrawText(Vector2 position, const wchar_t* text, TextAlignment alignment)
{
    const int x = truncateTo<int>((position.x + 1) * 0.5f * viewport().right);
    // Pixels count downwards while positions run upwards, hence 1 - y. With a bottom of 255, a y
    // of 1 gives 0, 0 gives 127 and -1 gives 255.
    const int y = truncateTo<int>((1 - position.y) * 0.5f * viewport().bottom);
    graphics().gfxBeginText();
    graphics().gfxDrawText(text, x, y, kTextUnrotated, alignment);
    graphics().gfxEndText();
}
