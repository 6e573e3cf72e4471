/*
 * Turns places, sizes and turns into quads and sends them to the engine one at a time with the
 * shared material. The public quad calls differ in how they build the four corners, and all end in
 * one private routine that fills the vertices and draws. Colour is set separately and stays on the
 * vertices until it is changed. The engine must be set up for quads beforehand, which the VDI quad
 * leaves to its caller so that many squares can share one setup.
 */
#include "plugins/avionics/hud/painter.h"

#include "plugins/support/geometry/scalars.h"

#include <algorithm>

namespace {

/// The corners of a strip from the middle of its top edge to that of its bottom edge.
std::array<Vector2, kVerticesPerQuad> strip(Vector2 top, Vector2 bottom, Vector2 toRightEdge)
{
    // The offset is half the strip's width. This order of corners must match that of the texture
    // coordinates in drawQuad.
    return {top - toRightEdge, top + toRightEdge, bottom - toRightEdge, bottom + toRightEdge};
}

} // namespace

avnHUDPainter::avnHUDPainter(gfxIGraphicsEngineClass& graphics, MaterialData& material, const avnHUDGeometry& geometry,
                             const ColorRGBA& color)
    : m_Graphics{graphics}, m_Material{material}, m_Geometry{geometry}
{
    avnSetQuadColour(color);
}

void avnHUDPainter::avnSetQuadColour(const ColorRGBA& color)
{
    for (gfxQuadVertex& vertex : m_Quad)
        vertex.color = color;
}

void avnHUDPainter::avnDrawHUDQuad(Vector2 centre, int texture, Vector2 size, std::optional<TexCoord> scroll)
{
    if (texture == kNoTexture)
        return;
    const Vector2 half = size * (m_Geometry.zoom / 2);
    const Vector2 down{0, half.y};
    const TexCoord topLeft = scroll.value_or(TexCoord{});
    beginQuads();
    // The rows always span one whole texture. A scroll of 0.25 runs from 0.25 to 1.25, which is
    // why wrapping is needed then.
    drawQuad(texture, strip(centre - down, centre + down, {half.x, 0}), topLeft, topLeft.v + 1, scroll.has_value());
}

void avnHUDPainter::avnDrawHUDRotatedQuad(Vector2 centre, int texture, Vector2 size, const avnTurn& turn, float topV,
                                          float bottomV)
{
    if (texture == kNoTexture)
        return;
    // Pixels need not be square, so the turn is made in a measure that is the same both ways.
    const Vector2 unit = m_Geometry.sizeOf(1);
    // The extent goes from pixels to units, is turned, and goes back. With a unit 2 pixels wide
    // and 1 high, a quarter turn makes 10 pixels across into 5 down.
    const auto turned = [&](Vector2 extent) {
        const Vector2 v = turn({extent.x / unit.x, extent.y / unit.y});
        return Vector2{v.x * unit.x, v.y * unit.y} * m_Geometry.zoom;
    };
    const Vector2 down = turned({0, size.y / 2});
    beginQuads();
    drawQuad(texture, strip(centre - down, centre + down, turned({size.x / 2, 0})), {0, topV}, bottomV);
}

void avnHUDPainter::avnDrawHUDBand(int texture, Vector2 from, Vector2 to, float width, float fromV, float toV)
{
    if (texture == kNoTexture)
        return;
    const Vector2 along = geo2Normalize(to - from) * (width * m_Geometry.zoom / 2);
    beginQuads();
    // The offset to the right edge is the direction turned by a right angle. For a segment
    // straight down, along is (0, h) and the offset (h, 0).
    drawQuad(texture, strip(from, to, {along.y, -along.x}), {0, fromV}, toV);
}

void avnHUDPainter::avnDrawVDIQuad(Vector2 topCentre, int texture, float side, const avnTurn& turn)
{
    if (texture != kNoTexture)
        drawQuad(texture, strip(topCentre, topCentre + turn({0, side}), turn({side / 2, 0})), {0, 0}, 1);
}

void avnHUDPainter::beginQuads()
{
    m_Graphics.gfxSetPrimitiveType(PrimitiveType::Quads);
    m_Graphics.gfxSetStateFlag(0);
}

void avnHUDPainter::drawQuad(int texture, const Corners& corners, TexCoord topLeft, float bottomV, bool wrap)
{
    // One corner that is not finite drops the whole quad, before the material is touched.
    if (!std::ranges::all_of(corners, geo2IsFinite))
        return;
    const TexCoord texCoords[] = {topLeft, {topLeft.u + 1, topLeft.v}, {topLeft.u, bottomV}, {topLeft.u + 1, bottomV}};
    // The vertex is replaced whole, so its colour is passed back in to survive.
    for (int i = 0; i < kVerticesPerQuad; ++i)
        m_Quad[i] = {corners[i].x, kDrawingPlaneDepth, corners[i].y, m_Quad[i].color, texCoords[i].u, texCoords[i].v};

    m_Material.stages[0].texture = texture;
    // Set either way, since the material is shared and would otherwise keep the wrapping of an
    // earlier quad.
    m_Material.stages[0].flags.set(kStageWrap, wrap);
    m_Graphics.gfxSetMaterial(&m_Material);
    m_Graphics.gfxSetQuadVertices(1, m_Quad);
    m_Graphics.gfxDrawPrimitives();
}

void avnHUDPainter::putText(const wchar_t* text, Vector2 point, TextAlignment alignment)
{
    if (geo2IsFinite(point))
        m_Graphics.gfxDrawText(text, avnRound(point.x), avnRound(point.y), kTextUnrotated, alignment);
}
