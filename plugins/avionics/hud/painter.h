#pragma once

#include "engine/graphics_engine.h"
#include "plugins/avionics/hud/placement.h"

#include <array>

/// A clockwise turn on the display, worked out once for all the quads that share it.
struct avnTurn
{
    explicit avnTurn(float angle) : cosine{std::cos(angle)}, sine{std::sin(angle)} {}

    Vector2 operator()(Vector2 v) const { return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine}; }

    float cosine;
    float sine;
};

/// Draws one frame of the HUD or the VDI with the HUD's material, in the pixels of `avnHUDGeometry`. A quad whose
/// texture is `kNoTexture` is left out, and so is whatever odd values in a data file have put at no finite place.
class avnHUDPainter
{
public:
    avnHUDPainter(gfxIGraphicsEngineClass& graphics, MaterialData& material, const avnHUDGeometry& geometry,
                  const ColorRGBA& color);

    const avnHUDGeometry& geometry() const { return m_Geometry; }

    void avnSetQuadColour(const ColorRGBA& color);

    /// With a `scroll` the texture repeats, and that point of it lies at the top-left corner.
    void avnDrawHUDQuad(Vector2 centre, int texture, Vector2 size, std::optional<TexCoord> scroll = std::nullopt);
    /// Shows the texture's rows from `topV` to `bottomV`.
    void avnDrawHUDRotatedQuad(Vector2 centre, int texture, Vector2 size, const avnTurn& turn, float topV = 0,
                               float bottomV = 1);
    /// A strip along a segment, with the texture's columns across it.
    void avnDrawHUDBand(int texture, Vector2 from, Vector2 to, float width, float fromV, float toV);
    /// A square that hangs from the middle of its top edge. It takes no zoom, and comes after `beginQuads`.
    void avnDrawVDIQuad(Vector2 topCentre, int texture, float side, const avnTurn& turn);
    void beginQuads();

    /// Only between `beginText` and `endText`.
    void putText(const wchar_t* text, Vector2 point, TextAlignment alignment);
    void beginText() { m_Graphics.gfxBeginText(); }
    void endText() { m_Graphics.gfxEndText(); }

private:
    /// Top-left, top-right, bottom-left, bottom-right.
    using Corners = std::array<Vector2, kVerticesPerQuad>;

    void drawQuad(int texture, const Corners& corners, TexCoord topLeft, float bottomV, bool wrap = false);

    gfxIGraphicsEngineClass& m_Graphics;
    MaterialData& m_Material;
    const avnHUDGeometry m_Geometry;
    gfxQuadVertex m_Quad[kVerticesPerQuad]{};
};
