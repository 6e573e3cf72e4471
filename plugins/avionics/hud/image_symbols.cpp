/*
 * Draws the symbols that consist of one picture, or of a choice between two, placed by a single
 * value, direction or position. Each takes the frame's state from the shared context and hands a
 * texture and a place to the painter. Angles become pixels through a scale fixed at loading;
 * directions and world positions go through the base class. Many of the symbols first check the
 * seeker, weapon or target, and draw nothing when it does not fit.
 */
#include "plugins/avionics/hud/image_symbols.h"

#include "plugins/avionics/common/relative_position.h"
#include "plugins/support/geometry/angles.h"

namespace {

// The mission is asked only once navigation says that there is a target point, and a failure of
// either gives no position.
std::optional<WorldPosition> missionTargetPoint(const avnHUDContext& context)
{
    objIObjectNavigationClass& navigation = *context.own.navigation;
    WorldPosition position{};
    if (!navigation.objGetNavValue(NavValue::HasTargetPoint) ||
        !context.engine.mission->msnGetTargetPoint(navigation.objGetNavValue(NavValue::TargetPointId), &position))
        return std::nullopt;
    return position;
}

/// What a guided bomb or missile is aimed at: that object, and only for `kNoObject` the mission's target point.
std::optional<WorldPosition> groundTarget(const avnHUDContext& context, int objectId)
{
    return objectId == kNoObject ? missionTargetPoint(context) : context.detectPositionOf(objectId);
}

} // namespace

void avnHUDFlightpathClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    avnDrawAtDirection(painter, context.own.flightPath());
}

// The scale is a share of the display's width for each radian: with a scale of 1 and a width of
// 640, an error of 0.1 moves the picture 64 pixels.
avnHUDSteeringCueClass::avnHUDSteeringCueClass(const avnHUDSection& section)
    : avnHUDImageClass{section},
      m_PixelsPerRadian{section.number(L"Scale", 1) * section.geometry.width},
      m_AwayTexture{section.texture(L"AwayImageFilename")}
{}

void avnHUDSteeringCueClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    const float angle = geoWrapPi(error(context.own));
    const bool isAway = std::fabs(angle) > kHalfPi;
    // Half a turn is added and the sum wrapped, so the cue stays within a right angle of the
    // middle. An error of 3 radians becomes about -0.14 and takes the away picture.
    const float shown = isAway ? geoWrapPi(angle + kPi) : angle;
    painter.avnDrawHUDQuad(painter.geometry().pointAt({shown * m_PixelsPerRadian, 0}),
                           (isAway ? m_AwayTexture : m_Image.texture).handle(), m_Image.size);
}

float avnHUDDeviationClass::error(const avnHUDAircraft& own) const
{
    // The difference may exceed half a turn; the caller wraps it. A bearing of 0.1 and a course of
    // 6.2 give -6.1, which wraps to about 0.18.
    return avnBearing(own.position, own.waypoint()) - own.navigation->objGetCourse();
}

avnHUDGlideslopeClass::avnHUDGlideslopeClass(const avnHUDSection& section)
    : avnHUDImageClass{section}, m_PixelsPerRadian{section.number(L"Scale", 1) * section.geometry.height}
{}

void avnHUDGlideslopeClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (!context.own.is(IntValue::LandingConfiguration))
        return;
    const float up = context.own.value(FloatValue::GlideslopeDeviation) * m_PixelsPerRadian;
    // Pixel rows grow downwards, so a positive deviation is negated to move the picture up. With a
    // scale of 1 and a height of 480, a deviation of 0.02 lifts it by 9.6 pixels.
    painter.avnDrawHUDQuad(painter.geometry().pointAt({0, -up}), m_Image.texture.handle(), m_Image.size);
}

avnHUDTD_RadarClass::avnHUDTD_RadarClass(const avnHUDSection& section)
    : avnHUDImageClass{section}, m_StaysOnHUD{section.flag(L"StayOnHUD")}
{}

void avnHUDTD_RadarClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (context.target)
        avnDrawAtWorldPosition(painter, context.own, context.target->detectPosition, m_StaysOnHUD);
}

void avnHUDTD_HeatClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (context.own.seeker != SeekerKind::Infrared)
        return;
    // With nothing tracked the picture is still drawn, without a world position, so the symbol
    // does not vanish while an infrared seeker is selected.
    if (const auto tracked = context.detectPositionOf(context.own.info->objGetIntValue(IntValue::HeatSeekerTargetId)))
        avnDrawAtWorldPosition(painter, context.own, *tracked);
    else
        m_Image.draw(painter);
}

void avnHUDTD_LaserClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    const avnHUDAircraft& own = context.own;
    if (own.seeker != SeekerKind::Laser)
        return;
    // Without a designator of its own, the aircraft counts as having no object selected, which
    // leads to the mission's target point.
    const int designated = own.is(IntValue::HasDesignator) ? own.navigation->objGetSelectedTargetId() : kNoObject;
    if (const auto spot = groundTarget(context, designated))
        avnDrawAtWorldPosition(painter, own, *spot);
}

void avnHUDTD_EOClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (!objIsElectroOptical(context.own.seeker))
        return;
    // Unlike the laser symbol, this one uses the selected target whether or not there is a
    // designator, and still draws its picture when there is no position.
    if (const auto seen = groundTarget(context, context.own.navigation->objGetSelectedTargetId()))
        avnDrawAtWorldPosition(painter, context.own, *seen);
    else
        m_Image.draw(painter);
}

avnHUDASE_RadarClass::avnHUDASE_RadarClass(const avnHUDSection& section)
    : avnHUDImageClass{section}, m_CaretTexture{section.texture(L"AspectCaretImage")}
{}

void avnHUDASE_RadarClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (!showsFor(context.own.seeker))
        return;
    m_Image.draw(painter);
    if (m_CaretTexture && context.target) {
        // The caret's picture has the circle's size and centre, so turning it carries the caret
        // round the circle. Turns are clockwise and the aspect is negated: 90 degrees takes a
        // caret from the top to the left.
        painter.avnDrawHUDRotatedQuad(imagePoint(painter), m_CaretTexture.handle(), m_Image.size,
                                      avnTurn{-context.targetAspect() * kRadiansPerDegree});
    }
}

avnHUDMasterArmClass::avnHUDMasterArmClass(const avnHUDSection& section)
    : avnHUDImageClass{section},
      m_OffTexture{section.texture(L"OffFilename")},
      m_HidesWithGuns{section.flag(L"HideWithGuns")}
{
    // Replaces the picture that the base class loaded, but only when a name is given, so the plain
    // image remains the default for the armed state.
    if (const IniText onFile = section.text(L"OnFilename"); !onFile.empty())
        m_Image.texture = avnTexture::load(section.graphics, onFile);
}

void avnHUDMasterArmClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    // When the symbol hides with guns, it does so whether the master arm is on or off.
    if (!m_HidesWithGuns || context.own.weapon != WeaponKind::Gun)
        avnDrawTexture(painter, context.own.is(IntValue::MasterArmOn) ? m_Image.texture : m_OffTexture);
}

avnHUDRadarAimDotClass::avnHUDRadarAimDotClass(const avnHUDSection& section)
    : avnHUDImageClass{section}, m_OnlyWithRadarMissiles{section.flag(L"OnlyWithRadarMissiles")}
{}

void avnHUDRadarAimDotClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (!context.target || (m_OnlyWithRadarMissiles && context.own.weapon != WeaponKind::RadarMissile))
        return;
    // The direction is used only when the call reports success; otherwise the dot is left out.
    if (Vector3 lead; context.avionics.fltGetLeadDirection(&lead))
        avnDrawAtDirection(painter, lead);
}

void avnHUDBreakXClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    // The target is tested first, so the ranges are compared only while one is locked. At exactly
    // the minimum range the warning is not shown.
    if (context.target && objIsMissileSeeker(context.own.seeker) &&
        context.own.value(FloatValue::MinLaunchRange) > context.avionics.fltGetLockedTargetRange())
        m_Image.draw(painter);
}
