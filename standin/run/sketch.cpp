/*
 * Draws the flat shapes and texts that the screens are built from, through the engine's graphics
 * interface. drawPlate sets its own drawing state before its quad, while drawPlainQuad keeps what
 * its caller has set. Caption fetches its text and font once when it is made, so that a frame
 * costs it a single drawPlainText.
 */
#include "standin/run/sketch.h"

namespace standin {

void drawPlate(Graphics& graphics, int texture, Vector2 centre, Vector2 size, const ColorRGBA& top,
               const ColorRGBA& bottom)
{
    // Pixel rows grow downwards, so v = 0 is the upper edge. A plate 64 wide at x = 100 runs from
    // 68 to 132.
    const auto corner = [&](float u, float v) {
        return gfxQuadVertex{.x = centre.x + (u - 0.5f) * size.x,
                             .depth = kDrawingPlaneDepth,
                             .y = centre.y + (v - 0.5f) * size.y,
                             .color = v > 0 ? bottom : top,
                             .u = u,
                             .v = v};
    };
    // A zigzag, not a walk around the rim, since the quad's two triangles share the edge between
    // its middle vertices.
    const QuadCorners corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    graphics.gfxSetStateFlag(0);
    graphics.gfxSetAlphaBlend(0);
    graphics.gfxSetTexture(texture);
    graphics.gfxSetPrimitiveType(PrimitiveType::Quads);
    graphics.gfxSetQuadVertices(1, corners.data());
    graphics.gfxDrawPrimitives();
}

int createFont(Graphics& graphics, int size, FontFlags flags)
{
    return graphics.gfxCreateFont({L"Arial", size, flags, {}, {}, 0});
}

void drawPlainQuad(Graphics& graphics, const QuadCorners& corners)
{
    graphics.gfxSetTexture(kNoTexture);
    graphics.gfxSetPrimitiveType(PrimitiveType::Quads);
    graphics.gfxSetQuadVertices(1, corners.data());
    graphics.gfxDrawPrimitives();
}

void drawPlainText(Graphics& graphics, const wchar_t* text, POINT position, TextAlignment alignment, int font,
                   const ColorRGBA& color)
{
    graphics.gfxSelectFont(font);
    graphics.gfxSetTextColor(color);
    graphics.gfxBeginText();
    graphics.gfxDrawText(text, position.x, position.y, kTextUnrotated, alignment);
    graphics.gfxEndText();
}

Caption::Caption(Engine& engine, const wchar_t* table, const wchar_t* key, int size)
    : m_Graphics{engine.graphics}, m_Font{createFont(m_Graphics, size, FontFlag::Bold)}
{
    // The text is copied into m_Text before the table goes, so the caption doesn't need the table
    // afterwards.
    engine.texts.txtLoadTable(table);
    engine.texts.txtCopyString(table, key, m_Text.data(), m_Text.capacity());
    engine.texts.txtUnloadTable(table);
}

void Caption::draw(float y, const ColorRGBA& color) const
{
    const gfxViewport& screen = m_Graphics.screen.description.viewport;
    // Flips the axis into pixel rows: with a bottom of 1080, y = 0.5 gives 1080 * 0.5 / 2 = 270.
    drawPlainText(m_Graphics, m_Text, {screen.right / 2, static_cast<int>(screen.bottom * (1 - y) / 2)},
                  {TextAlign::HorizontalCenter, TextAlign::VerticalCenter}, m_Font, color);
}

} // namespace standin
