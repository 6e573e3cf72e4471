#pragma once

#include "engine/graphics_engine.h"

#include <array>

namespace standin {

enum class Blend
{
    Opaque,
    Alpha,
    Additive, ///< weighted by alpha
    Multiply,
};

/// What a draw call is carried out with.
struct DrawingState
{
    /// `kNoTexture` draws the vertex colours alone. With a material it is the texture of stage 0.
    int texture = kNoTexture;
    bool wrap = false;
    /// Null when a plain texture was set last. The caller may have changed it since.
    const MaterialData* material = nullptr;
    /// A material's own; `Alpha` for a plain texture; for colours alone, what `gfxSetAlphaBlend` says.
    Blend blend = Blend::Opaque;
    /// What `gfxSetStateFlag` said: vertices run from -1 to 1 across the viewport, else they are pixels.
    bool displayCoordinates = true;

    int renderTexture = kRenderToScreen;
    const gfxIRenderTargetClass* renderTarget = nullptr;
    gfxViewport viewport{};
    bool inScene = false;
    bool in2D = false;

    int font = kNoFont;
    ColorRGBA textColor{1, 1, 1, 1};
    bool inText = false;

    /// Where a vertex lands, in pixels from the top-left corner of the screen or render texture.
    template <typename Vertex>
    Vector2 pixelOf(const Vertex& vertex) const
    {
        if (!displayCoordinates)
            return {vertex.x, vertex.y};
        const float width = 1.0f + viewport.right - viewport.left;
        const float height = 1.0f + viewport.bottom - viewport.top;
        return {viewport.left + (1 + vertex.x) * width / 2, viewport.top + (1 - vertex.y) * height / 2};
    }
};

using QuadCorners = std::array<gfxQuadVertex, kVerticesPerQuad>;

} // namespace standin
