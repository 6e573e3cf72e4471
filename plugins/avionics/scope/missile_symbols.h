#pragma once

#include "plugins/avionics/scope/symbol.h"

// The images that help to launch an air-to-air missile.

/// A texture for each way of guiding a missile.
class avnMissileTextures
{
public:
    explicit avnMissileTextures(const avnSymbolSource& source);
    const avnTexture& of(SeekerKind missile) const;

private:
    avnTexture m_Infrared;
    avnTexture m_SemiActive;
    avnTexture m_Active;
};

class RadarMissileShootCueClass final : public RadarImageClass
{
public:
    explicit RadarMissileShootCueClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

private:
    avnMissileTextures m_Textures;
};

/// The allowable steering error.
class RadarASECircleClass final : public RadarImageClass
{
public:
    explicit RadarASECircleClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

private:
    avnMissileTextures m_Textures;
    bool m_RemoveOnBreakX;
};

/// Where to steer to: the locked target's lead point.
class RadarAimDotClass final : public RadarImageClass
{
public:
    explicit RadarAimDotClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

private:
    float m_AngleScale;
    bool m_RemoveOnBreakX;
};

/// Shows while the target is too near for the missile.
class RadarBreakXClass final : public RadarImageClass
{
public:
    using RadarImageClass::RadarImageClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarMissileRMinClass final : public RadarImageClass
{
public:
    using RadarImageClass::RadarImageClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarMissileRMaxClass final : public RadarImageClass
{
public:
    using RadarImageClass::RadarImageClass;
    void avnDraw(const avnScopeFrame& frame) override;
};

/// Data files may list it, but it shows nothing.
class RadarMissileTOFClass final : public RadarImageClass
{
public:
    using RadarImageClass::RadarImageClass;
    void avnDraw(const avnScopeFrame&) override {}
};
