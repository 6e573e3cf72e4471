#pragma once

#include "standin/graphics/graphics.h"

namespace standin {

/// What every recorded call has.
struct Drawn : DrawingState
{
    /// Counts through quads, lines, texts and clears alike.
    int order = 0;
};

/// Its measures are in the coordinates that the vertices came in; `pixelOf` gives pixels.
struct DrawnQuad : Drawn
{
    QuadCorners corners{};
    std::wstring textureName;

    Vector2 centre() const;
    /// Along the quad's own top and left edges.
    Vector2 size() const;
    /// Radians by which it is turned clockwise, as it is seen.
    float angle() const;
    ColorRGBA color() const { return corners[0].color; }
};

struct DrawnLine : Drawn
{
    gfxLineVertex from{};
    gfxLineVertex to{};
};

struct DrawnText : Drawn
{
    std::wstring text;
    int x = 0;
    int y = 0;
    TextAlignment alignment{};
};

/// Keeps everything that is drawn, with the state it was drawn in.
class RecordingGraphics : public Graphics
{
public:
    std::vector<DrawnQuad> quads;
    std::vector<DrawnLine> lines;
    std::vector<DrawnText> texts;
    std::vector<Drawn> clears;
    /// While this is off nothing is kept, and so nothing is allocated.
    bool recording = true;

    /// Drops what was drawn so far, as before the frame that a test looks at.
    void forget();

    std::vector<DrawnQuad> quadsWith(const wchar_t* textureFileName) const;
    /// The texts drawn into that render texture, or with `kRenderToScreen` on the screen.
    std::vector<std::wstring> textsOn(int renderTexture) const;
    /// The first that reads exactly so; null when there is none.
    const DrawnText* findText(std::wstring_view text) const;

private:
    void drawQuad(const DrawingState& state, const QuadCorners& corners) override;
    void drawLine(const DrawingState& state, const gfxLineVertex& from, const gfxLineVertex& to) override;
    void drawText(const DrawingState& state, const wchar_t* text, int x, int y, TextAlignment alignment) override;
    void clear(const DrawingState& state) override;

    Drawn next(const DrawingState& state) { return {state, m_Count++}; }

    int m_Count = 0;
};

} // namespace standin
