#pragma once

#include "plugins/avionics/hud/elements.h"

#include <vector>

/// The pitch ladder. Its bars fill a row of textures, each from the bottom up, beginning with the steepest dive.
class avnHUDAttitudeBarsClass final : public avnHUDElementClass
{
public:
    explicit avnHUDAttitudeBarsClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    void loadBars(const avnHUDSection& section);

    Vector2 m_ImageSize;
    float m_StepInterval; ///< degrees
    float m_StepHeight;   ///< one bar's share of its texture
    float m_PitchScale;
    bool m_FollowsFlightPath;
    std::optional<float> m_VerticalProjection;

    std::vector<avnTexture> m_Textures;
    int m_BarsPerTexture = 0;
    int m_BarsBelowHorizon = 0;
    int m_BarCount = 0;
};

/// A pointer that swings along a scale; with FixedScale, one image that turns.
class avnHUDRollIndicatorClass final : public avnHUDImageClass
{
public:
    explicit avnHUDRollIndicatorClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    avnHUDSprite m_Pointer; ///< its offset is that of the point about which it swings
    Vector2 m_Radius;       ///< of its swing, across and down
    float m_MinimumRoll;
    float m_MaximumRoll;
    bool m_IsFixedScale;
};

/// The VDI's picture of sky and ground, behind its symbols.
class avnVDIBall
{
public:
    /// None: it draws nothing.
    avnVDIBall() = default;
    explicit avnVDIBall(const avnHUDSection& section);

    /// Moves the ground markers on by a distance flown, in metres.
    void scroll(float distance);
    void avnDrawVDIBall(avnHUDPainter& painter, const Attitude& attitude) const;

private:
    avnTexture m_SkyTexture;
    avnTexture m_GroundBackground;
    avnTexture m_GroundTexture;
    float m_ScrollRate = 0;
    float m_ScrollPosition = 0; ///< from 0 to 1
};
