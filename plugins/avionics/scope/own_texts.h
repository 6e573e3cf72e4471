#pragma once

#include "plugins/avionics/scope/symbol.h"

// The texts about the own aircraft and its radar, which need no lock.

class RadarRangeScaleClass final : public RadarTextClass
{
public:
    explicit RadarRangeScaleClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

private:
    float m_UnitScale;
};

/// Shows while the own jammer is on.
class RadarECMTextClass final : public RadarTextClass
{
public:
    using RadarTextClass::RadarTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarTASClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarGroundSpeedClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarWaypointRangeClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

/// In radians, unless its DisplayUnit says otherwise.
class RadarWaypointHeadingClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

/// Data files may list it, but it shows nothing.
class RadarWaypointBearingClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame&) override {}
};

/// The lowest altitude that the scan covers at the range setting.
class RadarMinAltClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

/// The highest.
class RadarMaxAltClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarElevationTextClass final : public RadarTargetTextClass
{
public:
    using RadarTargetTextClass::RadarTargetTextClass;
    void avnDraw(const avnScopeFrame& frame) override;
};
