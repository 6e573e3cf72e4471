#pragma once

#include "standin/graphics/graphics.h"
#include "standin/graphics/text_painter.h"

namespace standin {

/// Really draws, into a frame in memory, and reads its textures from files. Textures are always filtered.
class SoftwareGraphics : public Graphics
{
public:
    /// What `gfxClear` fills with.
    uint32_t clearColor = kOpaqueBlack;

    SoftwareGraphics();

    /// Starts a black frame of that size, and fits `screen` to it.
    void setScreenSize(int width, int height);
    const Picture& frame() const { return m_Frame; }

    /// Shows the frame over the window's whole client area.
    void present(HWND window) const;

private:
    void drawQuad(const DrawingState& state, const QuadCorners& corners) override;
    void drawLine(const DrawingState& state, const gfxLineVertex& from, const gfxLineVertex& to) override;
    void drawText(const DrawingState& state, const wchar_t* text, int x, int y, TextAlignment alignment) override;
    void clear(const DrawingState& state) override;

    Canvas canvasFor(const DrawingState& state);

    Picture m_Frame;
    TextPainter m_TextPainter;
};

} // namespace standin
