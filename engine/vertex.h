#pragma once

#include "engine/color.h"
#include "engine/layout.h"
#include "engine/material.h"
#include "engine/vector.h"

struct TexCoord
{
    float u;
    float v;

    bool operator==(const TexCoord&) const = default;
};
static_assert(sizeof(TexCoord) == 8);

/// A mesh vertex. Binary files hold it in this very layout.
struct VertexData
{
    Vector3 position;
    Vector3 normal;
    TexCoord texCoords[kMaxTextureStages];
};
ENGINE_OFFSET(VertexData, normal, 12);
ENGINE_OFFSET(VertexData, texCoords, 24);
static_assert(sizeof(VertexData) == 88);

/// The depth of the 2-D drawing plane. `gfxSetStateFlag` says how x and y lie on it.
inline constexpr float kDrawingPlaneDepth = 1.0f;

/// A quad's corners come in the order top-left, top-right, bottom-left, bottom-right.
inline constexpr int kVerticesPerQuad = 4;

struct gfxQuadVertex
{
    float x;
    float depth;
    float y;
    ColorRGBA color;
    float u;
    float v;
};
ENGINE_OFFSET(gfxQuadVertex, depth, 4);
ENGINE_OFFSET(gfxQuadVertex, y, 8);
ENGINE_OFFSET(gfxQuadVertex, color, 12);
ENGINE_OFFSET(gfxQuadVertex, u, 28);
ENGINE_OFFSET(gfxQuadVertex, v, 32);
static_assert(sizeof(gfxQuadVertex) == 36);

struct gfxLineVertex
{
    float x;
    float depth;
    float y;
    ColorRGBA color;
};
ENGINE_OFFSET(gfxLineVertex, depth, 4);
ENGINE_OFFSET(gfxLineVertex, y, 8);
ENGINE_OFFSET(gfxLineVertex, color, 12);
static_assert(sizeof(gfxLineVertex) == 28);
