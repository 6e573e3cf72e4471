#pragma once

#include "engine/flag_set.h"
#include "engine/layout.h"
#include "engine/vector.h"

#include <cstddef>
#include <cstdint>

enum class ViewFlag : uint32_t
{
    /// The view spans three screens side by side. `fieldOfView`, of at most 60 degrees, and `aspect` are those of one.
    ThreeScreens = 0x1,
    /// The view keeps its height at any aspect: `fieldOfView` is the width of a 4:3 picture that is as high.
    VerticalFieldOfView = 0x2,
    InfraredImage = 0x4,
};
using ViewFlags = FlagSet<ViewFlag>;

/// Inclusive pixel edges.
struct gfxViewport
{
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    bool operator==(const gfxViewport&) const = default;
};

/// Room that the graphics engine may use as it likes; it starts zeroed.
struct gfxRenderTargetExtra
{
    std::byte reserved0[76];
};
static_assert(sizeof(gfxRenderTargetExtra) == 76);

struct gfxRenderTargetDescription
{
    std::byte reserved0[4];
    gfxViewport viewport;
    float fieldOfView; ///< degrees
    float aspect;      ///< width / height
    float nearDistance;
    float farDistance;
    float fogDistance; ///< 0 for no fog
    ViewFlags flags;
    float horizontalProjection; ///< 1 / tan of half the horizontal field of view; set by the engine
    float verticalProjection;   ///< likewise for the vertical one
    std::byte reserved52[4];
    gfxRenderTargetExtra* extra; ///< allocated and freed by whoever created the render target
};
ENGINE_OFFSET(gfxRenderTargetDescription, viewport.left, 4);
ENGINE_OFFSET(gfxRenderTargetDescription, viewport.top, 8);
ENGINE_OFFSET(gfxRenderTargetDescription, viewport.right, 12);
ENGINE_OFFSET(gfxRenderTargetDescription, viewport.bottom, 16);
ENGINE_OFFSET(gfxRenderTargetDescription, fieldOfView, 20);
ENGINE_OFFSET(gfxRenderTargetDescription, aspect, 24);
ENGINE_OFFSET(gfxRenderTargetDescription, nearDistance, 28);
ENGINE_OFFSET(gfxRenderTargetDescription, farDistance, 32);
ENGINE_OFFSET(gfxRenderTargetDescription, fogDistance, 36);
ENGINE_OFFSET(gfxRenderTargetDescription, flags, 40);
ENGINE_OFFSET(gfxRenderTargetDescription, horizontalProjection, 44);
ENGINE_OFFSET(gfxRenderTargetDescription, verticalProjection, 48);
ENGINE_OFFSET_32(gfxRenderTargetDescription, extra, 56);

/// Where a render target's camera looks: unit vectors in world axes.
struct gfxViewRecord
{
    Vector3 right;
    Vector3 direction;
    Vector3 up;
};
ENGINE_OFFSET(gfxViewRecord, direction, 12);

/// A camera and the rectangle it draws into.
class gfxIRenderTargetClass
{
public:
    /// The live description, which callers change in place; null when the target has none.
    virtual gfxRenderTargetDescription* gfxGetDescription() = 0;
    virtual void gfxSetPosition(const WorldPosition& position) = 0;
    virtual void gfxSetOrientation(const Matrix3& orientation) = 0;
    virtual void gfxGetViewRecord(gfxViewRecord* view) = 0;

    /// Magnification about the centre of the screen; 1 for the normal view.
    virtual float gfxGetZoom() = 0;

protected:
    ~gfxIRenderTargetClass() = default;
};
