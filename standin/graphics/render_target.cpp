/*
 * Derives a view's projection factors from its size, field of view and flags.
 */
#include "standin/graphics/render_target.h"

#include "plugins/support/geometry/angles.h"

#include <cmath>

namespace standin {

void RenderTarget::setSize(int width, int height)
{
    // Right and bottom are the last pixels inside.
    description.viewport = {0, 0, width - 1, height - 1};
    description.aspect = static_cast<float>(width) / height;
    // Comes after the aspect, which it reads.
    setFieldOfView(description.fieldOfView);
}

void RenderTarget::setFieldOfView(float degrees)
{
    float projection = 1 / std::tan(degrees * kRadiansPerDegree / 2);
    // At an aspect of 4:3 the divisor is 1, so the flag changes nothing there; wider views get
    // smaller factors.
    if (description.flags.has(ViewFlag::VerticalFieldOfView))
        projection /= description.aspect * 0.75f;
    description.fieldOfView = degrees;
    description.horizontalProjection = description.flags.has(ViewFlag::ThreeScreens) ? projection / 3 : projection;
    description.verticalProjection = projection * description.aspect;
}

void RenderTarget::gfxGetViewRecord(gfxViewRecord* view)
{
    *view = {orientation.right, orientation.forward, orientation.up};
}

} // namespace standin
