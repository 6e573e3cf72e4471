#pragma once

#include "engine/render_target.h"

namespace standin {

struct RenderTarget final : gfxIRenderTargetClass
{
    gfxRenderTargetDescription description{};
    bool hasDescription = true;
    WorldPosition position{};
    Matrix3 orientation = kIdentityMatrix;
    float zoom = 1;

    /// Sets the viewport and the aspect, and keeps the field of view.
    void setSize(int width, int height);
    /// Works the projection factors out anew, from the aspect and the flags that the description has now.
    void setFieldOfView(float degrees);

    gfxRenderTargetDescription* gfxGetDescription() override { return hasDescription ? &description : nullptr; }
    void gfxSetPosition(const WorldPosition& newPosition) override { position = newPosition; }
    void gfxSetOrientation(const Matrix3& newOrientation) override { orientation = newOrientation; }
    void gfxGetViewRecord(gfxViewRecord* view) override;
    float gfxGetZoom() override { return zoom; }
};

} // namespace standin
