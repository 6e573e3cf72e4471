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
    graphics.gfxSetTexture(kNoTexture);
    graphics.gfxSetPrimitiveType(PrimitiveType::Quads);
    graphics.gfxSetQuadVertices(1, corners.data());
    graphics.gfxDrawPrimitives();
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
    m_Graphics.gfxSelectFont(m_Font);
    m_Graphics.gfxSetTextColor(color);
    m_Graphics.gfxBeginText();
    m_Graphics.gfxDrawText(m_Text, screen.right / 2, static_cast<int>(screen.bottom * (1 - y) / 2), 0,
                           {TextAlign::HorizontalCenter, TextAlign::VerticalCenter});
    m_Graphics.gfxEndText();
}

} // namespace standin
