/*
 * Carries out draw calls on pictures in memory and copies the finished frame to a window on
 * request. A call looks up the texture or font that its state names, picks the picture to draw on,
 * and leaves the pixels to the rasterizer or the text painter.
 */
#include "standin/graphics/software_graphics.h"

#include "standin/graphics/gdi.h"

namespace standin {

namespace {

constexpr FontData kFontWhenNoneIsSelected{L"Arial", 16, {}, {}, {}, 0};

} // namespace

SoftwareGraphics::SoftwareGraphics()
{
    readsTextureFiles = true;
    setScreenSize(kScreenSize.width, kScreenSize.height);
}

void SoftwareGraphics::setScreenSize(int width, int height)
{
    m_Frame = Picture{width, height, kOpaqueBlack};
    screen.setSize(width, height);
}

void SoftwareGraphics::present(HWND window) const
{
    const auto context = contextOf(window);
    RECT client;
    if (!context || !GetClientRect(window, &client))
        return;
    const BITMAPINFO description = describePixels(m_Frame.width, m_Frame.height);
    // Where the client area differs in size from the frame, whole pixels are dropped or repeated,
    // not mixed.
    SetStretchBltMode(context.get(), COLORONCOLOR);
    StretchDIBits(context.get(), 0, 0, client.right, client.bottom, 0, 0, m_Frame.width, m_Frame.height,
                  m_Frame.pixels.data(), &description, DIB_RGB_COLORS, SRCCOPY);
}

void SoftwareGraphics::drawQuad(const DrawingState& state, const QuadCorners& corners)
{
    std::array<RasterVertex, kVerticesPerQuad> placed;
    std::ranges::transform(corners, placed.begin(), [&](const gfxQuadVertex& corner) {
        return RasterVertex{state.pixelOf(corner), corner.color, {corner.u, corner.v}};
    });
    // Without a texture the quad is filled with its vertex colours alone.
    const Texture* texture = itemAt(textures, state.texture);
    fillQuad(canvasFor(state), placed, {texture ? &texture->picture : nullptr, state.wrap, state.blend});
}

void SoftwareGraphics::drawLine(const DrawingState& state, const gfxLineVertex& from, const gfxLineVertex& to)
{
    fillLine(canvasFor(state), {state.pixelOf(from), from.color}, {state.pixelOf(to), to.color}, state.blend);
}

void SoftwareGraphics::drawText(const DrawingState& state, const wchar_t* text, int x, int y, TextAlignment alignment)
{
    const FontData* font = itemAt(fonts, state.font);
    // The painter keeps fonts by id, so the fallback goes under `kNoFont` and does not occupy an
    // id that may get a real font later.
    m_TextPainter.paint(canvasFor(state), font ? state.font : kNoFont, font ? *font : kFontWhenNoneIsSelected,
                        strView(text), {x, y}, alignment, state.textColor);
}

void SoftwareGraphics::clear(const DrawingState& state)
{
    clearCanvas(canvasFor(state), clearColor);
}

// Drawing goes to the frame when the state names no existing render texture. The canvas refers to
// the picture without owning it, so use it up within the call.
Canvas SoftwareGraphics::canvasFor(const DrawingState& state)
{
    Texture* target = itemAt(textures, state.renderTexture);
    return {target ? target->picture : m_Frame, state.viewport};
}

} // namespace standin
