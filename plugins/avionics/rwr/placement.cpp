/*
 * Turns what is known of an emitter into places on the screen: a distance from the centre for a
 * TEWS, the one threat to mark, and a bar that shows direction and strength. The centre is 0 and
 * the rim is 1.
 */
#include "plugins/avionics/rwr/placement.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

// What share of a weapon's or a radar's reach the rim of the screen stands for.
constexpr float kRimPerWeaponReach = 0.8f;
constexpr float kRimPerSearchReach = 0.5f;
constexpr float kLongestSearchReach = 40000;
constexpr float kStrobeHalfWidth = 0.5f;

/// The range, in metres, that the rim of the screen stands for.
float reachOf(objIObjectDetectClass& radar)
{
    const float weaponReach = radar.objGetDetectValueH() * kRimPerWeaponReach;
    // A weapon reach under one metre counts as no weapon. A search reach of 60000 then gives
    // 30000, and one of 100000 is held at 40000.
    return weaponReach < 1 ? geoMin(radar.objGetDetectValueG() * kRimPerSearchReach, kLongestSearchReach) : weaponReach;
}

} // namespace

float avnTEWSRadius(const avnEmitter& emitter, float margin)
{
    const float reach = reachOf(emitter.radar);
    if (reach <= 1)
        return 1;
    const float part = emitter.range / reach;
    // Halfway to the rim's range, part is 0.5 and the curve gives 0.375; with a margin of 0.1 the
    // radius is 0.4.
    return margin + (1 - 2 * margin) * geoClamp(0, 1, (part + part * part) / 2);
}

void avnPriorityThreat::avnTrackPriority(float radius, avnThreatLevel level, Vector2 direction)
{
    const bool isLock = level == avnThreatLevel::Lock;
    // A first lock displaces any other threat, however close; between equals only a smaller radius
    // wins, so a tie keeps the earlier one.
    const bool leads = isLock == m_IsLock ? radius < m_Radius : isLock;
    if (leads) {
        m_IsLock = isLock;
        m_Radius = radius;
        m_Position = direction * radius;
    }
}

avnStrobe avnStrobeToward(const avnEmitter& emitter)
{
    // Centred at half its length, the bar starts at the middle of the screen. Strength 100 gives
    // length 1, and below 10 it stays at 0.1.
    const float halfLength = geoClamp(0.1f, 1, emitter.strength * 0.01f) / 2;
    return {.centre = emitter.direction * halfLength,
            .halfSize = {kStrobeHalfWidth, halfLength},
            .angle = kHalfPi - std::atan2(emitter.direction.y, emitter.direction.x)};
}
