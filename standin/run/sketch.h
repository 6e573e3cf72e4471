#pragma once

#include "standin/run/engine.h"

// Plain drawing over the whole screen, which runs from -1 to 1 with y upwards.

namespace standin {

/// An edge of a band, across the screen: its height at the left and at the right.
struct BandEdge
{
    float left;
    float right;
    ColorRGBA color;
};

/// Fills the screen between the two edges, shading from one's colour to the other's.
void drawBand(Graphics& graphics, const BandEdge& upper, const BandEdge& lower);

/// In the coordinates and with the blending that are set.
void drawPlainQuad(Graphics& graphics, const QuadCorners& corners);
/// The position is in pixels.
void drawPlainText(Graphics& graphics, const wchar_t* text, POINT position, TextAlignment alignment, int font,
                   const ColorRGBA& color);

/// One line of a string table, centred across the screen.
class Caption
{
public:
    /// `size` is in pixels.
    Caption(Engine& engine, const wchar_t* table, const wchar_t* key, int size);

    void draw(float y, const ColorRGBA& color) const;

private:
    Graphics& m_Graphics;
    int m_Font;
    FixedText<256> m_Text;
};

} // namespace standin
