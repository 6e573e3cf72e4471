#pragma once

#include "plugins/avionics/scope/symbol.h"

// The images that show how the aircraft lies and where its radar looks.

class RadarHorizonClass final : public RadarImageClass
{
public:
    explicit RadarHorizonClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

private:
    float m_Scale;
};

/// Its scale becomes that of every symbol of its display that follows the elevation.
class RadarElevationClass final : public RadarImageClass
{
public:
    explicit RadarElevationClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

private:
    float m_Scale;
};

class RadarAzimuthClass final : public RadarImageClass
{
public:
    explicit RadarAzimuthClass(const avnSymbolSource& source);
};

class RadarSweepLineClass final : public RadarImageClass
{
public:
    using RadarImageClass::RadarImageClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarAcqSymbolClass final : public RadarImageClass
{
public:
    using RadarImageClass::RadarImageClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

/// The home carrier, while it is on the scope.
class RadarCarrierSymbolClass final : public RadarImageClass
{
public:
    using RadarImageClass::RadarImageClass;
    void avnDraw(const avnScopeFrame& frame) override;
};
