/*
 * Draws the scope's texts about the own aircraft, its waypoint and its scan limits, with the
 * values taken from the frame on each draw. The value kinds call drawValue directly, which applies
 * the symbol's unit and digit settings, and so pass by the lock test in the base class's avnDraw.
 * The range scale instead rewrites m_Text and lets the text base class draw it.
 */
#include "plugins/avionics/scope/own_texts.h"

#include "engine/object_navigation.h"
#include "plugins/avionics/common/relative_position.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

std::optional<WorldPosition> findWaypoint(const avnScopeFrame& frame)
{
    // An aircraft without this interface gives no waypoint, and the range and heading texts then
    // draw nothing, not even their NoTargetText.
    auto* navigation = objQueryInterface<objIObjectNavigationClass>(frame.radar.own.object);
    if (!navigation)
        return std::nullopt;
    WorldPosition waypoint{};
    navigation->objGetWaypointPosition(&waypoint);
    return waypoint;
}

// The slope is height per unit of range. At altitude 1500 and range 20000, a slope of 0.1 gives
// 3500, while -0.1 gives -500, which is raised to 0.
float altitudeAtFullRange(const avnScopeFrame& frame, float slope)
{
    return geoMax(0, slope * frame.radar.currentRange + frame.aircraft.objGetFloatValue(FloatValue::Altitude));
}

} // namespace

RadarRangeScaleClass::RadarRangeScaleClass(const avnSymbolSource& source)
    : RadarTextClass{source}, m_UnitScale{1 / source.section.unitFactor(L"DisplayUnit")}
{}

void RadarRangeScaleClass::avnDraw(const avnScopeFrame& frame)
{
    avnFormatText(m_Text, L"%d", avnRound(frame.radar.currentRange * m_UnitScale));
    RadarTextClass::avnDraw(frame);
}

void RadarECMTextClass::avnDraw(const avnScopeFrame& frame)
{
    if (frame.aircraft.objGetIntValue(IntValue::JammerOn))
        RadarTextClass::avnDraw(frame);
}

void RadarTASClass::avnDraw(const avnScopeFrame& frame)
{
    drawValue(frame, frame.aircraft.objGetInfoFloatA());
}

void RadarGroundSpeedClass::avnDraw(const avnScopeFrame& frame)
{
    const Vector3 velocity = frame.radar.own.velocity();
    // Vertical speed is left out, so a steep climb shows less than the full speed.
    drawValue(frame, geo2Length({velocity.x, velocity.y}));
}

void RadarWaypointRangeClass::avnDraw(const avnScopeFrame& frame)
{
    if (const auto waypoint = findWaypoint(frame))
        drawValue(frame, avnGroundDistance(frame.radar.own.position, *waypoint));
}

void RadarWaypointHeadingClass::avnDraw(const avnScopeFrame& frame)
{
    if (const auto waypoint = findWaypoint(frame))
        drawValue(frame, avnBearing(frame.radar.own.position, *waypoint));
}

void RadarMinAltClass::avnDraw(const avnScopeFrame& frame)
{
    drawValue(frame, altitudeAtFullRange(frame, frame.radar.displaySettings().tanLower));
}

void RadarMaxAltClass::avnDraw(const avnScopeFrame& frame)
{
    drawValue(frame, altitudeAtFullRange(frame, frame.radar.displaySettings().tanUpper));
}

void RadarElevationTextClass::avnDraw(const avnScopeFrame& frame)
{
    drawValue(frame, frame.radar.targetElevation * kDegreesPerRadian);
}
