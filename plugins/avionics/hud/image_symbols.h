#pragma once

#include "plugins/avionics/hud/elements.h"

using avnHUDBoresightClass = avnHUDImageClass;

class avnHUDFlightpathClass final : public avnHUDImageClass
{
public:
    using avnHUDImageClass::avnHUDImageClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

/// Moves to the side to which the pilot should turn.
class avnHUDSteeringCueClass : public avnHUDImageClass
{
public:
    explicit avnHUDSteeringCueClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    virtual float error(const avnHUDAircraft& own) const { return own.value(FloatValue::SteeringError); }

    float m_PixelsPerRadian;
    avnTexture m_AwayTexture; ///< shows an error of more than a right angle, as that of the opposite direction
};

/// Moves to the side on which the planned course to the waypoint lies.
class avnHUDDeviationClass final : public avnHUDSteeringCueClass
{
public:
    using avnHUDSteeringCueClass::avnHUDSteeringCueClass;

private:
    float error(const avnHUDAircraft& own) const override;
};

class avnHUDGlideslopeClass final : public avnHUDImageClass
{
public:
    explicit avnHUDGlideslopeClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    float m_PixelsPerRadian;
};

// The target designators mark what the radar or the selected weapon's seeker looks at.

class avnHUDTD_RadarClass final : public avnHUDImageClass
{
public:
    explicit avnHUDTD_RadarClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    bool m_StaysOnHUD;
};

class avnHUDTD_HeatClass final : public avnHUDImageClass
{
public:
    using avnHUDImageClass::avnHUDImageClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

class avnHUDTD_LaserClass final : public avnHUDImageClass
{
public:
    using avnHUDImageClass::avnHUDImageClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

class avnHUDTD_EOClass final : public avnHUDImageClass
{
public:
    using avnHUDImageClass::avnHUDImageClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

/// The circle of a radar missile's allowable steering error, with a caret on it for the target's aspect.
class avnHUDASE_RadarClass : public avnHUDImageClass
{
public:
    explicit avnHUDASE_RadarClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    virtual bool showsFor(SeekerKind seeker) const { return objIsRadarGuided(seeker); }

    avnTexture m_CaretTexture;
};

class avnHUDASE_HeatClass final : public avnHUDASE_RadarClass
{
public:
    using avnHUDASE_RadarClass::avnHUDASE_RadarClass;

private:
    bool showsFor(SeekerKind seeker) const override { return seeker == SeekerKind::Infrared; }
};

class avnHUDMasterArmClass final : public avnHUDImageClass
{
public:
    explicit avnHUDMasterArmClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    avnTexture m_OffTexture;
    bool m_HidesWithGuns;
};

/// Shows where to point the nose to meet the locked target.
class avnHUDRadarAimDotClass final : public avnHUDImageClass
{
public:
    explicit avnHUDRadarAimDotClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    bool m_OnlyWithRadarMissiles;
};

/// Warns that the locked target is too close for the selected missile.
class avnHUDBreakXClass final : public avnHUDImageClass
{
public:
    using avnHUDImageClass::avnHUDImageClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};
