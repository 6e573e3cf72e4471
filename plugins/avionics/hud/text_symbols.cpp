/*
 * Supplies the values and wording for the HUD's text symbols. The functions in `readings` each
 * fetch one number from the context, and the readout templates in the header turn them into
 * symbols. The classes here cover what a plain number cannot: a choice of words, a condition for
 * showing, or state kept between draws. The G indicator writes its peak to the shared context,
 * from which the maximum G readout takes it.
 */
#include "plugins/avionics/hud/text_symbols.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"

namespace {

/// By `WeaponKind`. That of a guided weapon names the electro-optical ones.
constexpr std::array kWeaponTextKeys{L"NoWeaponText", L"GunText", L"HeatText",   L"RadarText", L"BombText",
                                     L"EOText",       L"ARMText", L"RocketText", L"LaserText"};

} // namespace

// With a pitch of 10 and an angle of attack of 4, the aircraft moves along a path of 6.
float readings::flightPathAngle(const avnHUDContext& context)
{
    return context.own.attitude.pitch - context.own.angleOfAttack;
}

// Gives the peak that `avnHUDGIndicatorClass` last stored; nothing is measured here.
float readings::maximumG(const avnHUDContext& context)
{
    return context.maximumG;
}

float readings::waypointRange(const avnHUDContext& context)
{
    return avnGroundDistance(context.own.position, context.own.waypoint());
}

float readings::targetRange(const avnHUDContext& context)
{
    return context.avionics.fltGetLockedTargetRange();
}

// Reads through `context.target` unchecked, as do the speed, heading and altitude below.
float readings::targetBearing(const avnHUDContext& context)
{
    return avnBearingDegrees(context.own.position, avnPositionOf(*context.target->core));
}

float readings::targetSpeed(const avnHUDContext& context)
{
    return context.target->info->objGetInfoFloatA();
}

float readings::targetHeading(const avnHUDContext& context)
{
    return context.target->info->objGetHeading() * kDegreesPerRadian;
}

float readings::targetClosure(const avnHUDContext& context)
{
    return context.avionics.fltGetLockedTargetClosure();
}

float readings::targetAltitude(const avnHUDContext& context)
{
    return context.target->info->objGetFloatValue(FloatValue::Altitude);
}

void avnHUDGIndicatorClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    const float load = context.own.value(FloatValue::LoadFactor);
    // The peak rises only when this symbol is drawn. After 6.5 G it stays at 6.5 while the load
    // falls back to 2.
    context.maximumG = std::max(context.maximumG, load);
    drawValue(painter, load);
}

void avnHUDWaypointIDClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    // The index counts from 0, the display from 1.
    drawCount(painter, context.own.navigation->objGetWaypointIndex() + 1);
}

// The default is the section's ordinary text, which the base class has already read into `m_Text`.
avnHUDSelectedWeaponTextClass::avnHUDSelectedWeaponTextClass(const avnHUDSection& section)
    : avnHUDTextClass{section}, m_DefaultText{m_Text.view()}, m_ActiveRadarText{section.text(L"ActiveRadarText").view()}
{
    // Ties the list of keys to the array of texts, since the loop uses one index for both.
    static_assert(kWeaponTextKeys.size() == std::tuple_size_v<decltype(m_KindTexts)>);
    // A key that is absent leaves its text empty, and `avnDraw` then falls back to the default.
    for (size_t kind = 0; kind < m_KindTexts.size(); ++kind)
        section.ini().iniGetString(section.name(), kWeaponTextKeys[kind], L"", m_KindTexts[kind]);
}

void avnHUDSelectedWeaponTextClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    const wchar_t* name = nameOf(context.own.weapon, context.own.seeker);
    drawText(painter, strIsEmpty(name) ? m_DefaultText.c_str() : name);
}

// A guided weapon is named by its seeker: electro-optical ones take the text of their own kind,
// laser ones that of `LaserGuided`, and others an empty name, which leads to the default text.
const wchar_t* avnHUDSelectedWeaponTextClass::nameOf(WeaponKind weapon, SeekerKind seeker)
{
    if (weapon == WeaponKind::RadarMissile)
        return radarMissileName(seeker);
    if (weapon == WeaponKind::Guided && !objIsElectroOptical(seeker))
        return seeker == SeekerKind::Laser ? kindName(WeaponKind::LaserGuided) : L"";
    return kindName(weapon);
}

const wchar_t* avnHUDSelectedWeaponTextClass::radarMissileName(SeekerKind seeker)
{
    // Any other seeker leaves the flag alone, so the last radar-guided one still decides the name.
    if (objIsRadarGuided(seeker))
        m_WasActiveRadar = seeker == SeekerKind::ActiveRadar;
    // Without an ActiveRadarText, active missiles share the name of the other radar missiles.
    return m_WasActiveRadar && !m_ActiveRadarText.empty() ? m_ActiveRadarText.c_str()
                                                          : kindName(WeaponKind::RadarMissile);
}

const wchar_t* avnHUDSelectedWeaponTextClass::kindName(WeaponKind weapon) const
{
    // The cast makes a negative kind a huge index, so one comparison covers both ends.
    const auto index = static_cast<size_t>(weapon);
    return index < m_KindTexts.size() ? m_KindTexts[index].c_str() : L"";
}

avnHUDWeaponCountClass::avnHUDWeaponCountClass(const avnHUDSection& section)
    : avnHUDTextClass{section},
      m_GunRoundMultiplier{section.number(L"GunRoundMultiplier", 1)},
      m_HidesWithGuns{section.flag(L"HideWithGuns")}
{}

void avnHUDWeaponCountClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    const int count = context.own.info->objGetIntValue(IntValue::WeaponCount);
    if (context.own.weapon != WeaponKind::Gun)
        drawCount(painter, count);
    else if (!m_HidesWithGuns)
        drawCount(painter, truncateTo<int>(m_GunRoundMultiplier * count));
}

// OnText falls back to the section's ordinary text, whereas OffText has no such fallback.
avnHUDMasterArmTextClass::avnHUDMasterArmTextClass(const avnHUDSection& section)
    : avnHUDTextClass{section},
      m_OnText{section.text(L"OnText", m_Text).view()},
      m_OffText{section.text(L"OffText").view()},
      m_HidesWithGuns{section.flag(L"HideWithGuns")}
{}

void avnHUDMasterArmTextClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (!m_HidesWithGuns || context.own.weapon != WeaponKind::Gun)
        drawText(painter, context.own.is(IntValue::MasterArmOn) ? m_OnText : m_OffText);
}

avnHUDRadarRangeScaleTextClass::avnHUDRadarRangeScaleTextClass(const avnHUDSection& section)
    : avnHUDTextClass{section},
      m_OnlyWithTarget{section.flag(L"ShowOnlyWithTarget")},
      m_Maximum{section.has(L"MaxValue") ? section.number(L"MaxValue") * m_Style.divisor : INFINITY}
{}

void avnHUDRadarRangeScaleTextClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (context.target || !m_OnlyWithTarget)
        drawValue(painter, std::min(context.avionics.fltGetRangeSetting(), m_Maximum));
}

// One character less than the capacity, which leaves room for the terminator.
avnHUDRadarTargetAspectClass::avnHUDRadarTargetAspectClass(const avnHUDSection& section)
    : avnHUDTargetTextClass{section}, m_Labels{section, avnHUDLabel::capacity() - 1}
{}

void avnHUDRadarTargetAspectClass::avnGetTargetValue(const avnHUDContext& context, TextBuffer out) const
{
    // `out` must hold at least a label's capacity, because `first` does not shorten its request to
    // fit.
    m_Labels.print(out.first(avnHUDLabel::capacity()), context.targetAspect(), m_Style.format);
}
