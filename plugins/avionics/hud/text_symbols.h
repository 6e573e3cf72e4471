/*
 * Declares the HUD's text symbols, largely by pairing a function that reads one number with a
 * template that shows it. A reading that needs no target goes through `avnHUDReadout`, which draws
 * the number itself; one about the locked target goes through `avnHUDTargetReadout`, which only
 * formats it into a buffer for its base class. Symbols that need settings or state of their own
 * are written out as classes. The readings do no unit conversion beyond the two in degrees; the
 * style's divisor is left to the formatting.
 */
#pragma once

#include "plugins/avionics/common/relative_position.h"
#include "plugins/avionics/hud/elements.h"

#include <array>

/// What the texts show, in the engine's units; only the target's bearing and heading are degrees.
namespace readings {

// The index is a template argument, so each instrument becomes a separate function with the
// signature that the readouts expect.
template <FloatValue index>
float instrument(const avnHUDContext& context)
{
    return context.own.value(index);
}

float flightPathAngle(const avnHUDContext& context);
// Depends on a G indicator being drawn as well, since that is what updates the peak.
float maximumG(const avnHUDContext& context);
float waypointRange(const avnHUDContext& context);

// These need a locked target.
float targetRange(const avnHUDContext& context);
float targetBearing(const avnHUDContext& context);
float targetSpeed(const avnHUDContext& context);
float targetHeading(const avnHUDContext& context);
float targetClosure(const avnHUDContext& context);
float targetAltitude(const avnHUDContext& context);

} // namespace readings

// The function is part of the type, so an object stores no pointer to it and every reading yields
// a distinct class that the symbol table can name.
template <float (*read)(const avnHUDContext&)>
class avnHUDReadout final : public avnHUDTextClass
{
public:
    using avnHUDTextClass::avnHUDTextClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override { drawValue(painter, read(context)); }
};

// Kept apart from `avnHUDReadout` because its readings may go through the target pointer, which
// has to be set before `read` is called.
template <float (*read)(const avnHUDContext&)>
class avnHUDTargetReadout final : public avnHUDTargetTextClass
{
public:
    using avnHUDTargetTextClass::avnHUDTargetTextClass;

private:
    void avnGetTargetValue(const avnHUDContext& context, TextBuffer out) const override
    {
        // Uses the inherited style, so unit and format come from the symbol's section.
        avnFormatValueText(out, read(context), m_Style);
    }
};

using avnHUDModeIndicatorClass = avnHUDTextClass;
using avnHUDLowAltIndicatorClass = avnHUDTextClass;

using avnHUDAirspeedTextClass = avnHUDReadout<readings::instrument<FloatValue::Airspeed>>;
using avnHUDAltitudeTextClass = avnHUDReadout<readings::instrument<FloatValue::Altitude>>;
using avnHUDAlphaTextClass = avnHUDReadout<readings::instrument<FloatValue::AngleOfAttack>>;
using avnHUDMachIndicatorClass = avnHUDReadout<readings::instrument<FloatValue::Mach>>;
using avnHUDRadarAltIndicatorClass = avnHUDReadout<readings::instrument<FloatValue::HeightAboveGround>>;
using avnHUDFlightPathTextClass = avnHUDReadout<readings::flightPathAngle>;
using avnHUDMaxGIndicatorClass = avnHUDReadout<readings::maximumG>;
using avnHUDWaypointRangeClass = avnHUDReadout<readings::waypointRange>;

using avnHUDRadarRangeClass = avnHUDTargetReadout<readings::targetRange>;
using avnHUDRadarTargetBearingClass = avnHUDTargetReadout<readings::targetBearing>;
using avnHUDRadarTargetTASClass = avnHUDTargetReadout<readings::targetSpeed>;
using avnHUDRadarTargetHeadingClass = avnHUDTargetReadout<readings::targetHeading>;
using avnHUDRadarTargetVcClass = avnHUDTargetReadout<readings::targetClosure>;
using avnHUDRadarTargetAltClass = avnHUDTargetReadout<readings::targetAltitude>;

/// Also keeps the maximum G.
class avnHUDGIndicatorClass final : public avnHUDTextClass
{
public:
    using avnHUDTextClass::avnHUDTextClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

// Shows the current waypoint's number, read afresh at each draw.
class avnHUDWaypointIDClass final : public avnHUDTextClass
{
public:
    using avnHUDTextClass::avnHUDTextClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

// Shows the selected weapon by the name that the section gives its kind. A radar missile's name
// also depends on the last radar seeker seen, so drawing changes this object.
class avnHUDSelectedWeaponTextClass final : public avnHUDTextClass
{
public:
    explicit avnHUDSelectedWeaponTextClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    /// Empty where the default text applies.
    const wchar_t* nameOf(WeaponKind weapon, SeekerKind seeker);
    // Not const, because it records whether the seeker is an active one.
    const wchar_t* radarMissileName(SeekerKind seeker);
    // Empty for a kind outside the array as well as for one without a text.
    const wchar_t* kindName(WeaponKind weapon) const;

    // Kept as a label of its own and shown whenever the lookup finds an empty name.
    avnHUDLabel m_DefaultText;
    // The size must match the list of keys in the source file, where an assertion compares the
    // two.
    std::array<avnHUDLabel, 9> m_KindTexts; ///< by `WeaponKind`
    // When empty, active radar missiles are named like the rest of their kind.
    avnHUDLabel m_ActiveRadarText;
    /// Outlasts the seeker, so that the name stays when the last such missile has gone.
    bool m_WasActiveRadar = false;
};

class avnHUDWeaponCountClass final : public avnHUDTextClass
{
public:
    explicit avnHUDWeaponCountClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    // Applied to the gun alone; 1 unless the section says otherwise. With 100, a count of 5 shows
    // as 500.
    float m_GunRoundMultiplier;
    // Hides the count while the gun is selected; other weapons are not affected.
    bool m_HidesWithGuns;
};

// Shows one of two texts by the state of the master arm switch, or nothing with the gun selected
// if the section asks for that.
class avnHUDMasterArmTextClass final : public avnHUDTextClass
{
public:
    explicit avnHUDMasterArmTextClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    avnHUDLabel m_OnText;
    avnHUDLabel m_OffText;
    bool m_HidesWithGuns;
};

/// The radar's range setting.
class avnHUDRadarRangeScaleTextClass final : public avnHUDTextClass
{
public:
    explicit avnHUDRadarRangeScaleTextClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    // When false, the setting shows with or without a target.
    bool m_OnlyWithTarget;
    // The largest setting shown; a greater one is displayed as this value.
    float m_Maximum; ///< metres
};

// Has its own class because an aspect is printed through a set of labels and not as a bare number.
class avnHUDRadarTargetAspectClass final : public avnHUDTargetTextClass
{
public:
    explicit avnHUDRadarTargetAspectClass(const avnHUDSection& section);

private:
    void avnGetTargetValue(const avnHUDContext& context, TextBuffer out) const override;

    // Built once from the section; drawing only reads it.
    avnAspectLabels m_Labels;
};
