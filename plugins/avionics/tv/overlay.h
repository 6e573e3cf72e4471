#pragma once

#include "plugins/avionics/draw/canvas.h"
#include "plugins/avionics/tv/tracker.h"

/// What the TV display draws over the camera's picture: gate, gimbal marker, sight, filter and frame.
class avnTVOverlay
{
public:
    avnTVOverlay(gfxIGraphicsEngineClass& graphics, const avnSection& section, avnTextureSize size);

    /// The pixels of the texture that show the picture.
    const gfxViewport& limits() const { return m_Limits; }

    void avnDraw(avnCanvas& canvas, const avnCamera& camera, const avnTVTracker& tracker) const;

private:
    /// The limits in display coordinates.
    struct Edges
    {
        float left;
        float top;
        float right;
        float bottom;
    };

    static Edges edgesOf(const gfxViewport& limits, avnTextureSize size);

    void drawGate(avnCanvas& canvas, CameraFlags flags, float gate) const;
    void drawGimbalMarker(avnCanvas& canvas, const avnCameraRecord& camera, geoDirection gimbal) const;
    void drawSight(avnCanvas& canvas, const avnCamera& camera, const avnTVTracker& tracker) const;

    gfxViewport m_Limits;
    Edges m_Edges;
    float m_LineWidth;
    avnTexture m_OverlayTexture;
    std::optional<MaterialData> m_FilterMaterial;
    ColorRGBA m_GateColor;
    ColorRGBA m_GimbalColor;
};
