#include "standin/graphics/render_target.h"

#include "plugins/support/geometry/angles.h"

#include <cmath>

namespace standin {

void RenderTarget::setSize(int width, int height)
{
    description.viewport = {0, 0, width - 1, height - 1};
    description.aspect = static_cast<float>(width) / height;
    setFieldOfView(description.fieldOfView);
}

void RenderTarget::setFieldOfView(float degrees)
{
    const float projection = 1 / std::tan(degrees * kRadiansPerDegree / 2);
    const bool isVertical = description.flags.has(ViewFlag::VerticalFieldOfView);
    description.fieldOfView = degrees;
    description.horizontalProjection = isVertical ? projection / description.aspect : projection;
    description.verticalProjection = description.horizontalProjection * description.aspect;
}

void RenderTarget::gfxGetViewRecord(gfxViewRecord* view)
{
    *view = {orientation.right, orientation.forward, orientation.up};
}

} // namespace standin
