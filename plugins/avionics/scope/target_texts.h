/*
 * Declares one final class for each figure about the locked target. They share their behaviour
 * through RadarTargetTextClass and differ in the value that avnGetTargetValue takes from the
 * frame, where an empty result means that there is none. The aspect text alone has a constructor
 * and a member of its own, because it needs labels from its section.
 */
#pragma once

#include "plugins/avionics/common/relative_position.h"
#include "plugins/avionics/scope/symbol.h"

// The texts that show while a target is locked. Angles are degrees.

class RadarTargetRangeTextClass final : public RadarTargetTextClass
{
    using RadarTargetTextClass::RadarTargetTextClass;
    // Private here and in the classes below, so it is reached through the base. The inherited
    // constructors keep the access they have in the base, although the using line stands in a
    // private part.
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;
};

class RadarTargetClosureTextClass final : public RadarTargetTextClass
{
    using RadarTargetTextClass::RadarTargetTextClass;
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;
};

class RadarTargetBearingTextClass final : public RadarTargetTextClass
{
    using RadarTargetTextClass::RadarTargetTextClass;
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;
};

class RadarTargetHeadingTextClass final : public RadarTargetTextClass
{
    using RadarTargetTextClass::RadarTargetTextClass;
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;
};

class RadarTargetTASTextClass final : public RadarTargetTextClass
{
    using RadarTargetTextClass::RadarTargetTextClass;
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;
};

class RadarTargetAltitudeTextClass final : public RadarTargetTextClass
{
    using RadarTargetTextClass::RadarTargetTextClass;
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;
};

class RadarMissileRMaxTextClass final : public RadarTargetTextClass
{
    using RadarTargetTextClass::RadarTargetTextClass;
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;
};

class RadarTargetAspectTextClass final : public RadarTargetTextClass
{
public:
    explicit RadarTargetAspectTextClass(const avnSymbolSource& source);

private:
    std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame& frame) const override;

    // Built once from the source's section, so that a frame can print its aspect without the
    // section at hand.
    avnAspectLabels m_Labels;
};
