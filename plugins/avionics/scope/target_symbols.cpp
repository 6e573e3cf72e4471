/*
 * Draws an image for the contacts in range, one for the locked target, and a caret for its range.
 * A single contact symbol serves all contacts: it moves m_Position to each in turn, decides
 * whether the image is lit, picks the texture and then adds the number. Images that show a heading
 * go through avnDrawImageRotated, with the angle measured from the own aircraft's heading.
 */
#include "plugins/avionics/scope/target_symbols.h"

#include "plugins/support/geometry/vectors.h"

RadarTargetSymbolClass::RadarTargetSymbolClass(const avnSymbolSource& source)
    : RadarImageClass{source},
      m_FriendTexture{source.texture(L"IFFTarget")},
      m_FirstHitTexture{source.texture(L"Hit1Target")},
      m_SecondHitTexture{source.texture(L"Hit2Target")},
      m_HeadingTexture{source.texture(L"TargetHeading")},
      m_HeadingSize{source.section.number(L"TargetHeadingSize", m_ImageSize)},
      m_ShowPriorityTarget{source.section.flag(L"ShowPriorityTarget")},
      m_ShowDesignation{source.section.flag(L"ShowTargetDesignation")}
{
    // Or-ed in, to keep the turning that a RotationAngle has already switched on in the base
    // constructor.
    m_Rotated |= source.section.flag(L"RotateToHeading");
    if (const float rate = source.section.number(L"FlashRate"); rate > 0 && source.section.flag(L"FlashOnShootCue")) {
        m_FlashOnShootCue = true;
        // The period is shared, so the last symbol built with flashing enabled decides it for the
        // others.
        source.flashPeriod = rate;
    }
}

void RadarTargetSymbolClass::avnDraw(const avnScopeFrame& frame)
{
    const avnRadarState& radar = frame.radar;
    // The locked target usually has a symbol of its own.
    const avnRadarContact* leftOut = frame.isLocked() && !m_ShowPriorityTarget ? radar.contacts.selected() : nullptr;

    radar.contacts.forEach([&](const avnRadarContact& contact) {
        // Written as a negation so that a range that is not a number is left out too, like one
        // equal to the range setting.
        if (&contact == leftOut || !(contact.range < radar.currentRange))
            return;
        m_Position = frame.mapping.avnRadarToScopeNormalized(contact.azimuth, contact.range);
        // In the dark part of a flash only the image is skipped; the number below stays.
        if (frame.flashLit || !isFlashing(frame, contact))
            drawContact(frame, contact);
        if (m_ShowDesignation && contact.designation > 0) {
            FixedText<16> order;
            avnFormatText(order, L"%d", contact.designation);
            // m_ImageSize is half the side, so the sum is a corner of the image.
            frame.canvas.avnDrawText(m_Position + Vector2{m_ImageSize, m_ImageSize}, order, TextAlignment{});
        }
    });
}

bool RadarTargetSymbolClass::isFlashing(const avnScopeFrame& frame, const avnRadarContact& contact) const
{
    // Numbered contacts count only while their numbers are shown; the selected contact counts
    // either way.
    const bool isChosen = (m_ShowDesignation && contact.designation > 0) || &contact == frame.radar.contacts.selected();
    return m_FlashOnShootCue && isChosen && frame.canShootAt(contact.range);
}

void RadarTargetSymbolClass::drawContact(const avnScopeFrame& frame, const avnRadarContact& contact)
{
    // A contact heading 90 degrees, seen from an aircraft heading 60, gives a turn of 30.
    const float heading = contact.heading - frame.radar.own.angles.heading;
    // The hit images come before the friend image, so a friendly contact with one hit still shows
    // the first. Where a hit texture is absent, the ordinary choice below applies.
    if (m_FirstHitTexture && contact.hits <= 1) {
        drawImage(frame, m_FirstHitTexture);
    } else if (m_SecondHitTexture && contact.hits == 2) {
        drawImage(frame, m_SecondHitTexture);
    } else {
        const avnTexture& texture = m_FriendTexture && contact.friendly ? m_FriendTexture : m_Texture;
        // An image that turns shows the heading itself.
        if (m_Rotated)
            return avnDrawImageRotated(frame, texture, heading, m_ImageSize);
        drawImage(frame, texture);
    }
    if (m_HeadingTexture)
        avnDrawImageRotated(frame, m_HeadingTexture, heading, m_HeadingSize);
}

RadarLockedTargetSymbolClass::RadarLockedTargetSymbolClass(const avnSymbolSource& source) : RadarImageClass{source}
{
    m_Rotated |= source.section.flag(L"RotateToHeading");
}

void RadarLockedTargetSymbolClass::avnDraw(const avnScopeFrame& frame)
{
    const avnRadarState& radar = frame.radar;
    const avnRadarContact* contact = radar.contacts.selected();
    if (!frame.isLocked() || !contact || !(contact->range < radar.currentRange))
        return;
    m_Position = frame.mapping.avnRadarToScopeNormalized(contact->azimuth, contact->range);
    // Without lock.info there is no heading to ask for, and the image keeps its configured
    // rotation alone.
    if (m_Rotated && radar.lock.info)
        avnDrawImageRotated(frame, m_Texture, radar.lock.info->objGetHeading() - radar.own.angles.heading, m_ImageSize);
    else
        RadarImageClass::avnDraw(frame);
}

RadarTargetRangeClass::RadarTargetRangeClass(const avnSymbolSource& source) : RadarImageClass{source}
{
    // Set after the base constructor, these override the data file: x stays at Position, y follows
    // the locked range, and RotationAngle has no effect.
    m_XRule = XRule::None;
    m_YRule = YRule::LockedRange;
    m_Rotated = false;
}

void RadarTargetRangeClass::avnDraw(const avnScopeFrame& frame)
{
    if (frame.isLocked())
        RadarImageClass::avnDraw(frame);
}
