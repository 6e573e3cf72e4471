/*
 * Draws the symbols that follow the aircraft's attitude: a pitch ladder, a roll indicator, and a
 * ball of sky and ground. The ladder and the ball build a horizon from the attitude on each draw
 * and let it place and turn their quads. The ladder's bar counts and textures are fixed at
 * construction, and settings that it cannot use leave it with no bars. The ball also keeps a
 * scroll position between frames, which moves its ground markers.
 */
#include "plugins/avionics/hud/attitude_symbols.h"

#include "plugins/avionics/hud/horizon.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"

namespace {

constexpr int kMostLadderTextures = 32;
// One for every tenth of a degree, which is about a pixel.
constexpr int kMostLadderBars = 1801;

} // namespace

avnHUDAttitudeBarsClass::avnHUDAttitudeBarsClass(const avnHUDSection& section)
    : m_ImageSize{section.size(L"ImageSize")},
      m_StepInterval{section.number(L"StepInterval", 1)},
      m_StepHeight{section.number(L"StepHeight", 1)},
      m_PitchScale{section.number(L"PitchScale", 1)},
      m_FollowsFlightPath{section.flag(L"FromFlightPath", true)}
{
    if (section.has(L"PitchFOV"))
        m_VerticalProjection = avnProjectionFactor(section.number(L"PitchFOV"));
    // Keeps both divisions in loadBars away from zero, and a step height of at most 1 puts at
    // least one bar in each texture. Otherwise the bar count stays 0 and nothing is drawn.
    if (m_StepInterval > 0 && m_StepHeight > 0 && m_StepHeight <= 1)
        loadBars(section);
}

void avnHUDAttitudeBarsClass::loadBars(const avnHUDSection& section)
{
    const float barsBelowHorizon = std::floor(90 / m_StepInterval);
    // Compared as a float, before the conversion to int, so a tiny interval cannot overflow it. An
    // interval of 5 degrees gives 18 bars below the horizon and 37 in all.
    if (2 * barsBelowHorizon + 1 > kMostLadderBars)
        return;
    m_BarsBelowHorizon = truncateTo<int>(barsBelowHorizon);
    m_BarsPerTexture = std::min(truncateTo<int>(1 / m_StepHeight), kMostLadderBars);
    // Bars count up from the steepest dive, so when the texture limit cuts the ladder short, the
    // steepest climb bars are lost.
    m_BarCount = std::min(2 * m_BarsBelowHorizon + 1, kMostLadderTextures * m_BarsPerTexture);

    const avnTextFormat namePattern{section, L"ImageFilename"};
    // With 37 bars at 4 to a texture, firstBar runs 0, 4, ... 36 and loads ten textures, numbered
    // from 1.
    for (int firstBar = 0; firstBar < m_BarCount; firstBar += m_BarsPerTexture) {
        IniText name;
        namePattern.print(name, firstBar / m_BarsPerTexture + 1, L"");
        m_Textures.push_back(avnTexture::load(section.graphics, name));
    }
}

void avnHUDAttitudeBarsClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    const avnHUDAircraft& own = context.own;
    const avnHorizon horizon{own.attitude};
    const float drift = m_FollowsFlightPath ? horizon.driftOf(own.angleOfAttack, own.sideslip) : 0;
    // A copy, so that the ladder's own vertical projection does not affect other symbols.
    avnHUDGeometry display = painter.geometry();
    display.projection.y = m_VerticalProjection.value_or(display.projection.y);

    for (int bar = 0; bar < m_BarCount; ++bar) {
        // With 18 bars below the horizon and a 5 degree interval, bar 20 stands for 10 degrees up.
        // At a pitch of 4 degrees it lies 6 above the nose, before the pitch scale is applied.
        const float aboveNose = (bar - m_BarsBelowHorizon) * m_StepInterval * kRadiansPerDegree - horizon.pitch;
        const float shown = aboveNose * m_PitchScale;
        // A bar that the scale has spread to behind the pilot would come round onto the display again.
        if (std::fabs(aboveNose) > kHalfPi || std::fabs(shown) > kHalfPi)
            continue;
        // At a step height of 0.25, bar 5 is second from the bottom of its texture and spans 0.5
        // to 0.75. The quad's height shrinks by the same share, so the slice is not stretched.
        const float bottomV = 1 - bar % m_BarsPerTexture * m_StepHeight;
        painter.avnDrawHUDRotatedQuad(
            horizon.pointAt(display, shown, drift), m_Textures[bar / m_BarsPerTexture].handle(),
            {m_ImageSize.x, m_ImageSize.y * m_StepHeight}, horizon.turn, bottomV - m_StepHeight, bottomV);
    }
}

avnHUDRollIndicatorClass::avnHUDRollIndicatorClass(const avnHUDSection& section)
    : avnHUDImageClass{section},
      m_Pointer{.texture = section.texture(L"ScaleImageFilename"),
                .size = section.size(L"ScaleImageSize"),
                .offset = section.offset(L"RefCirclePosition")},
      m_MinimumRoll{section.angle(L"MinValue")},
      m_MaximumRoll{section.angle(L"MaxValue")},
      m_IsFixedScale{section.flag(L"FixedScale")}
{
    const avnHUDGeometry& display = section.geometry;
    // Dividing by the size of one unit brings the pointer's height back to the data file's unit,
    // so that the radius given there can be added to it.
    const float radius = m_Pointer.size.y / display.sizeOf(1).x + section.number(L"RefCircleRadius");
    m_Radius = display.offsetOf({radius, radius});
}

void avnHUDRollIndicatorClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    // Wrapping comes before clamping: a roll of 350 degrees must count as -10, not stop at the
    // maximum. The sign makes the picture turn against the roll.
    const avnTurn turn{-geoClamp(m_MinimumRoll, m_MaximumRoll, geoWrapPi(context.own.attitude.roll))};
    if (m_IsFixedScale) {
        painter.avnDrawHUDRotatedQuad(imagePoint(painter), m_Image.texture.handle(), m_Image.size, turn);
        return;
    }
    m_Image.draw(painter);
    // At zero roll the pointer hangs straight below the centre of its swing.
    const Vector2 down = turn({0, 1});
    const Vector2 offset = m_Pointer.offset + Vector2{down.x * m_Radius.x, down.y * m_Radius.y};
    painter.avnDrawHUDRotatedQuad(painter.geometry().pointAt(offset), m_Pointer.texture.handle(), m_Pointer.size, turn);
}

avnVDIBall::avnVDIBall(const avnHUDSection& section)
    : m_SkyTexture{section.texture(L"SkyTexture")},
      m_GroundBackground{section.texture(L"GroundBackground")},
      m_GroundTexture{section.texture(L"GroundTexture")},
      m_ScrollRate{section.number(L"GroundScrollRate", 0.001f)}
{}

void avnVDIBall::scroll(float distance)
{
    const float position = m_ScrollPosition + distance * m_ScrollRate;
    // A result that is not finite is dropped, since it would otherwise spoil every later position.
    // With a rate of 0.001, 100 metres from 0.95 gives 1.05, which wraps to 0.05.
    if (m_GroundBackground && std::isfinite(position))
        m_ScrollPosition = position >= 0 && position <= 1 ? position : avnPositiveMod(position, 1);
}

void avnVDIBall::avnDrawVDIBall(avnHUDPainter& painter, const Attitude& attitude) const
{
    if (!m_GroundBackground)
        return;
    const avnHUDGeometry& display = painter.geometry();
    painter.avnDrawHUDQuad(display.centre, m_SkyTexture.handle(), {display.width, display.height}, TexCoord{});

    const avnHorizon horizon{attitude};
    const avnGroundSquare ground = avnPlaceGround(display, horizon);
    // The ground covers the sky drawn before it, and the markers go over the ground, the farthest
    // first.
    painter.beginQuads();
    painter.avnDrawVDIQuad(ground.topCentre, m_GroundBackground.handle(), ground.side, horizon.turn);
    for (const avnGroundSquare& marker : avnPlaceGroundMarkers(display, horizon, m_ScrollPosition))
        painter.avnDrawVDIQuad(marker.topCentre, m_GroundTexture.handle(), marker.side, horizon.turn);
}
