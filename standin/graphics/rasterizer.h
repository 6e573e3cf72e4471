#pragma once

#include "standin/graphics/drawing_state.h"
#include "standin/graphics/picture.h"

namespace standin {

/// The part of a picture that may be drawn on.
struct Canvas
{
    Canvas(Picture& whole, const gfxViewport& viewport);

    Picture& picture;
    // Right and bottom are the first pixels outside.
    int left;
    int top;
    int right;
    int bottom;
};

/// In pixels; the top-left pixel reaches from 0, 0 to 1, 1.
struct RasterVertex
{
    Vector2 position;
    ColorRGBA color;
    TexCoord texCoord{};
};

struct Paint
{
    const Picture* texture; ///< may be null
    bool wrap;
    Blend blend;
};

void clearCanvas(const Canvas& canvas, uint32_t color);

/// Paints the pixels whose centres lie inside, so that shapes that share an edge leave no gap and do not overlap. The
/// corners are in the order of `gfxQuadVertex`, and may have any values.
void fillQuad(const Canvas& canvas, const std::array<RasterVertex, kVerticesPerQuad>& corners, const Paint& paint);

/// One pixel wide.
void fillLine(const Canvas& canvas, const RasterVertex& from, const RasterVertex& to, Blend blend);

} // namespace standin
