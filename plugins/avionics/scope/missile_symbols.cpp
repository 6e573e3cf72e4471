/*
 * Decides for each missile aid whether it appears in this frame, with which texture and at what
 * place. Each avnDraw tests the frame first. The shoot cue and the circle then draw the texture
 * that suits the seeker, while the others leave the drawing to RadarImageClass, some after moving
 * m_Position.
 */
#include "plugins/avionics/scope/missile_symbols.h"

#include "plugins/support/geometry/angles.h"

namespace {

bool isWithinMinRange(const avnScopeFrame& frame)
{
    return frame.radar.lockedRange <= frame.minRange;
}

} // namespace

avnMissileTextures::avnMissileTextures(const avnSymbolSource& source)
    : m_Infrared{source.texture(L"TextureIRM")},
      m_SemiActive{source.texture(L"TextureSAHM")},
      m_Active{source.texture(L"TextureAHM")}
{}

const avnTexture& avnMissileTextures::of(SeekerKind missile) const
{
    // Every seeker that is neither infrared nor active gets the semi-active texture.
    return missile == SeekerKind::Infrared ? m_Infrared : missile == SeekerKind::ActiveRadar ? m_Active : m_SemiActive;
}

RadarMissileShootCueClass::RadarMissileShootCueClass(const avnSymbolSource& source)
    : RadarImageClass{source}, m_Textures{source}
{}

void RadarMissileShootCueClass::avnDraw(const avnScopeFrame& frame)
{
    if (frame.isLocked() && frame.hasMissile() && frame.canShootAt(frame.radar.lockedRange))
        drawImage(frame, m_Textures.of(frame.seeker));
}

RadarASECircleClass::RadarASECircleClass(const avnSymbolSource& source)
    : RadarImageClass{source}, m_Textures{source}, m_RemoveOnBreakX{source.section.flag(L"RemoveOnBreakX")}
{}

void RadarASECircleClass::avnDraw(const avnScopeFrame& frame)
{
    // Unlike the shoot cue, the circle needs no lock.
    if (frame.hasMissile() && !(m_RemoveOnBreakX && isWithinMinRange(frame)))
        drawImage(frame, m_Textures.of(frame.seeker));
}

RadarAimDotClass::RadarAimDotClass(const avnSymbolSource& source)
    : RadarImageClass{source},
      m_AngleScale{source.section.number(L"AngleScale", source.display.elevationScale) * kRadiansPerDegree},
      m_RemoveOnBreakX{source.section.flag(L"RemoveOnBreakX")}
{}

void RadarAimDotClass::avnDraw(const avnScopeFrame& frame)
{
    if (!frame.isLocked() || (m_RemoveOnBreakX && isWithinMinRange(frame)))
        return;
    // A target straight ahead, at {0, 1, 0}, puts the dot at the centre. The position has to be
    // set before the base class draws.
    m_Position = {frame.targetDirection.x * m_AngleScale, frame.targetDirection.z * m_AngleScale};
    RadarImageClass::avnDraw(frame);
}

void RadarBreakXClass::avnDraw(const avnScopeFrame& frame)
{
    if (frame.isLocked() && frame.hasMissile() && frame.radar.lockedRange < frame.minRange)
        RadarImageClass::avnDraw(frame);
}

void RadarMissileRMinClass::avnDraw(const avnScopeFrame& frame)
{
    if (!frame.hasMissile())
        return;
    m_Position.y = frame.mapping.avnScopeYNormalized(frame.minRange);
    RadarImageClass::avnDraw(frame);
}

void RadarMissileRMaxClass::avnDraw(const avnScopeFrame& frame)
{
    if (!frame.hasMissile())
        return;
    // Only the height moves; x stays as it was. The B-scope's row is used, and it is not clamped:
    // with limits that span the whole scope, a maxRange of twice the full range gives a y of 3,
    // far above the display's edge at 1.
    m_Position.y = frame.mapping.avnScopeYNormalized(frame.maxRange);
    RadarImageClass::avnDraw(frame);
}
