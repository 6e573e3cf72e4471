#pragma once

#include "standin/graphics/graphics.h"

namespace standin {

/// Draws shapes of the world as a render target's camera sees them. There is no depth test: what is drawn later covers
/// what was drawn before. Places are offsets from the camera, in world axes.
class Perspective
{
public:
    struct Corner
    {
        Vector3 offset;
        ColorRGBA color;
    };

    Perspective(Graphics& graphics, const RenderTarget& camera) : m_Graphics{graphics}, m_Camera{camera} {}

    const WorldPosition& position() const { return m_Camera.position; }

    /// Where a point in front of the camera shows, in pixels.
    Vector2 pixelOf(const Vector3& offset) const;

    /// A convex shape with its corners in order around it.
    void fill(const std::array<Corner, 4>& corners) const;
    /// A disc that faces the camera and fades towards its rim.
    void glow(const Vector3& offset, float radius, const ColorRGBA& color) const;

private:
    gfxQuadVertex project(const Corner& inCameraAxes) const;
    /// Takes corners in the camera's axes.
    void fillInFront(std::span<const Corner> corners) const;

    Graphics& m_Graphics;
    const RenderTarget& m_Camera;
};

ColorRGBA mix(const ColorRGBA& from, const ColorRGBA& to, float share);

} // namespace standin
