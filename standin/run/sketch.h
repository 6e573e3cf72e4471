#pragma once

#include "standin/run/engine.h"

// The plain drawing that the stand-in menu and cockpit are made of.

namespace standin {

/// An upright rectangle in pixels, shaded from its top to its bottom. The texture may be `kNoTexture`.
void drawPlate(Graphics& graphics, int texture, Vector2 centre, Vector2 size, const ColorRGBA& top,
               const ColorRGBA& bottom);

/// A font of the one face that the stand-in screens are written in; `size` is in pixels.
int createFont(Graphics& graphics, int size, FontFlags flags = {});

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

    /// `y` runs from -1 at the bottom of the screen to 1 at its top.
    void draw(float y, const ColorRGBA& color) const;

private:
    Graphics& m_Graphics;
    int m_Font;
    FixedText<256> m_Text;
};

} // namespace standin
