#include "standin/run/sketch.h"

namespace standin {

void drawBand(Graphics& graphics, const BandEdge& upper, const BandEdge& lower)
{
    const auto corner = [](float x, float y, const ColorRGBA& color) {
        return gfxQuadVertex{.x = x, .depth = kDrawingPlaneDepth, .y = y, .color = color, .u = 0, .v = 0};
    };
    const QuadCorners corners{corner(-1, upper.left, upper.color), corner(1, upper.right, upper.color),
                              corner(-1, lower.left, lower.color), corner(1, lower.right, lower.color)};
    graphics.gfxSetStateFlag(1);
    graphics.gfxSetAlphaBlend(0);
    drawPlainQuad(graphics, corners);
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
    : m_Graphics{engine.graphics}, m_Font{m_Graphics.gfxCreateFont({L"Arial", size, FontFlag::Bold, {}, {}, 0})}
{
    engine.texts.txtLoadTable(table);
    engine.texts.txtCopyString(table, key, m_Text.data(), m_Text.capacity());
    engine.texts.txtUnloadTable(table);
}

void Caption::draw(float y, const ColorRGBA& color) const
{
    const gfxViewport& screen = m_Graphics.screen.description.viewport;
    drawPlainText(m_Graphics, m_Text, {screen.right / 2, static_cast<int>(screen.bottom * (1 - y) / 2)},
                  {TextAlign::HorizontalCenter, TextAlign::VerticalCenter}, m_Font, color);
}

} // namespace standin
