#pragma once

#include "plugins/avionics/hud/elements.h"

// These work out the frame's aiming point, at which the engine draws its pipper. They draw only the line that leads
// there; their image gives that line its width and its other end. Without a painter they draw nothing.

/// The lead-computing optical sight for the gun.
class avnHUDLCOSClass final : public avnHUDImageClass
{
public:
    explicit avnHUDLCOSClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override { avnSolveLCOS(context, &painter); }
    void avnUpdate(avnHUDContext& context) override { avnSolveLCOS(context, nullptr); }

private:
    void avnSolveLCOS(avnHUDContext& context, avnHUDPainter* painter) const;

    bool m_ShowsAnyWeapon;
    avnTexture m_FallLineTexture;
};

/// The continuously computed impact point of bullets, bombs and rockets.
class avnHUDCCIPClass final : public avnHUDImageClass
{
public:
    explicit avnHUDCCIPClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override { avnSolveCCIP(context, &painter); }
    void avnUpdate(avnHUDContext& context) override { avnSolveCCIP(context, nullptr); }

private:
    void avnSolveCCIP(avnHUDContext& context, avnHUDPainter* painter) const;
    /// The height of the ground target; without one, that of the ground below.
    float avnGetTargetAltitude(const avnHUDContext& context) const;

    bool m_HasLaserRanging;
    avnTexture m_FallLineTexture;
    bool m_FallsFromFlightPath;
    bool m_FallsThroughFlightPath;
    bool m_ShowsAnyWeapon;
};
