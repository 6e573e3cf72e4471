/*
 * Places and turns the images for the horizon, the antenna, the acquisition mark and the home
 * carrier. Each avnDraw here writes m_Position, whole or in part, before it draws through the base
 * class, whose avnApplyPosition may still replace a coordinate by rule. The horizon and the
 * elevation caret turn their input into display units with a scale fixed at construction.
 */
#include "plugins/avionics/scope/scan_symbols.h"

#include "plugins/avionics/common/relative_position.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"

namespace {

/// Display units per radian; the key gives the degrees from the centre of the scope to its edge.
float readElevationScale(const avnSymbolSource& source)
{
    // With 30 degrees from centre to edge the scale is 1 / 0.5236, about 1.91, so an elevation of
    // 0.2618 radians lands halfway, at 0.5.
    return 1 / (source.section.number(L"ElevationScale", source.display.elevationScale) * kRadiansPerDegree);
}

} // namespace

RadarHorizonClass::RadarHorizonClass(const avnSymbolSource& source)
    : RadarImageClass{source}, m_Scale{readElevationScale(source)}
{}

void RadarHorizonClass::avnDraw(const avnScopeFrame& frame)
{
    const avnOwnAircraft& own = frame.radar.own;
    // forward.z is the sine of the pitch, close to the angle itself while that is small. The line
    // moves and turns against the aircraft, hence both minus signs.
    m_Position.y = -m_Scale * own.orientation.forward.z;
    avnDrawImageRotated(frame, m_Texture, -own.angles.roll, m_ImageSize);
}

RadarElevationClass::RadarElevationClass(const avnSymbolSource& source)
    : RadarImageClass{source}, m_Scale{readElevationScale(source)}
{
    source.display.elevationScale = m_Scale;
}

void RadarElevationClass::avnDraw(const avnScopeFrame& frame)
{
    m_Position.y = m_Scale * frame.radar.targetElevation;
    RadarImageClass::avnDraw(frame);
}

RadarAzimuthClass::RadarAzimuthClass(const avnSymbolSource& source) : RadarImageClass{source}
{
    // Set after the base constructor, so it overrides the rule read from the data file.
    m_XRule = XRule::Antenna;
}

void RadarSweepLineClass::avnDraw(const avnScopeFrame& frame)
{
    const avnRadarState& radar = frame.radar;
    if (frame.mapping.ppi) {
        const avnRadarContact* contact = radar.contacts.selected();
        const float azimuth = contact ? contact->azimuth : radar.antenna.azimuth;
        // The image is centred on its position, so half the range puts its middle midway along the
        // beam.
        m_Position = frame.mapping.avnRadarToScopeNormalized(azimuth, radar.currentRange / 2);
        avnDrawImageRotated(frame, m_Texture, azimuth, m_ImageSize);
    } else {
        m_Position.x = frame.mapping.avnScopeXNormalized(radar.antenna.azimuth);
        RadarImageClass::avnDraw(frame);
    }
}

void RadarAcqSymbolClass::avnDraw(const avnScopeFrame& frame)
{
    if (!frame.radar.rangeValid)
        return;
    m_Position = frame.radar.acquisition.position;
    RadarImageClass::avnDraw(frame);
}

void RadarCarrierSymbolClass::avnDraw(const avnScopeFrame& frame)
{
    WorldPosition carrier{};
    if (!frame.aircraft.objGetIntValue(IntValue::HasHomeCarrier) ||
        !frame.aircraft.objGetInfoObject(InfoObject::HomeCarrierPosition, &carrier))
        return;

    const avnRadarState& radar = frame.radar;
    const Vector3 offset = carrier - radar.own.position;
    const auto [azimuth, range] = avnToPolar({offset.x, offset.y}, radar.own.angles.heading);
    // Both limits are exclusive: at a range setting of 40, a carrier at 40 is not drawn.
    if (std::fabs(azimuth) < radar.settings.maxAzimuth && range < radar.currentRange) {
        m_Position = frame.mapping.avnRadarToScopeNormalized(azimuth, range);
        RadarImageClass::avnDraw(frame);
    }
}
