/*
 * Declares three kinds of target image: one object that draws the contacts in turn, one for the
 * locked target, and one that moves with its range.
 */
#pragma once

#include "plugins/avionics/scope/symbol.h"

// The images that mark the contacts and the locked target.

/// Drawn once for each contact.
class RadarTargetSymbolClass final : public RadarImageClass
{
public:
    explicit RadarTargetSymbolClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

private:
    bool isFlashing(const avnScopeFrame& frame, const avnRadarContact& contact) const;
    void drawContact(const avnScopeFrame& frame, const avnRadarContact& contact);

    avnTexture m_FriendTexture;
    avnTexture m_FirstHitTexture;
    avnTexture m_SecondHitTexture;
    avnTexture m_HeadingTexture;
    // Falls back to m_ImageSize, which the base constructor has read by then.
    float m_HeadingSize;
    bool m_ShowPriorityTarget;
    bool m_ShowDesignation;
    // Becomes true only with a FlashRate above 0 as well, since flashing needs a period.
    bool m_FlashOnShootCue = false;
};

class RadarLockedTargetSymbolClass final : public RadarImageClass
{
public:
    explicit RadarLockedTargetSymbolClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;
};

class RadarTargetRangeClass final : public RadarImageClass
{
public:
    explicit RadarTargetRangeClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;
};
