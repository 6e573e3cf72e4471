/*
 * Stores draw calls as data instead of carrying them out, and answers questions about them. Each
 * call is kept with its state, its arguments and a number from one shared counter, so the order
 * across the separate lists can be told afterwards.
 */
#include "standin/graphics/recording_graphics.h"

#include "plugins/support/geometry/vectors.h"

namespace standin {

namespace {

Vector2 positionOf(const gfxQuadVertex& vertex)
{
    return {vertex.x, vertex.y};
}

} // namespace

Vector2 DrawnQuad::centre() const
{
    // Corners 0 and 3 are opposite, so this holds for a turned rectangle too.
    return (positionOf(corners[0]) + positionOf(corners[3])) * 0.5f;
}

Vector2 DrawnQuad::size() const
{
    const Vector2 topLeft = positionOf(corners[0]);
    return {geo2Length(positionOf(corners[1]) - topLeft), geo2Length(positionOf(corners[2]) - topLeft)};
}

float DrawnQuad::angle() const
{
    const Vector2 topEdge = positionOf(corners[1]) - positionOf(corners[0]);
    // Display coordinates grow upwards and pixels downwards, so one of them needs its sign changed
    // for clockwise to be positive in both. In pixels a top edge of 0, 1 points straight down and
    // gives a quarter turn.
    return std::atan2(displayCoordinates ? -topEdge.y : topEdge.y, topEdge.x);
}

void RecordingGraphics::forget()
{
    quads.clear();
    lines.clear();
    texts.clear();
    clears.clear();
    // Restarted together with the lists, so that numbers stay unique among the calls kept.
    m_Count = 0;
}

std::vector<DrawnQuad> RecordingGraphics::quadsWith(const wchar_t* textureFileName) const
{
    std::vector<DrawnQuad> found = quads;
    std::erase_if(found, [&](const DrawnQuad& quad) { return !isSameName(quad.textureName, textureFileName); });
    return found;
}

std::vector<std::wstring> RecordingGraphics::textsOn(int renderTexture) const
{
    std::vector<std::wstring> found;
    for (const DrawnText& drawn : texts) {
        if (drawn.renderTexture == renderTexture)
            found.push_back(drawn.text);
    }
    return found;
}

const DrawnText* RecordingGraphics::findText(std::wstring_view text) const
{
    // The result points into `texts`, so it holds only until that list grows or is cleared.
    const auto found = std::ranges::find(texts, text, &DrawnText::text);
    return found == texts.end() ? nullptr : &*found;
}

void RecordingGraphics::drawQuad(const DrawingState& state, const QuadCorners& corners)
{
    // The name is copied now, so the record does not depend on the texture later. `next` runs only
    // while recording, which leaves no gaps in the numbering.
    if (recording)
        quads.push_back({next(state), corners, std::wstring{textureName(state.texture)}});
}

void RecordingGraphics::drawLine(const DrawingState& state, const gfxLineVertex& from, const gfxLineVertex& to)
{
    if (recording)
        lines.push_back({next(state), from, to});
}

void RecordingGraphics::drawText(const DrawingState& state, const wchar_t* text, int x, int y, TextAlignment alignment)
{
    if (recording)
        texts.push_back({next(state), text, x, y, alignment});
}

void RecordingGraphics::clear(const DrawingState& state)
{
    if (recording)
        clears.push_back(next(state));
}

} // namespace standin
