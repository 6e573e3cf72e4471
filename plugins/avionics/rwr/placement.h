#pragma once

#include "plugins/avionics/rwr/emitter.h"

// Where things go on the warning receiver's screen, in display units.

/// How far from the centre a TEWS shows the emitter: just clear of it overhead, and just inside the rim where the
/// emitter's weapons, or else its radar, no longer reach. `margin` is the room to leave at either end.
float avnTEWSRadius(const avnEmitter& emitter, float margin);

/// The threat that a TEWS marks: the innermost lock, and without a lock the innermost emitter.
class avnPriorityThreat
{
public:
    void avnTrackPriority(float radius, avnThreatLevel level, Vector2 direction);

    /// None while there is no threat inside the rim.
    std::optional<Vector2> position() const { return m_Radius < 1 ? std::optional{m_Position} : std::nullopt; }

private:
    bool m_IsLock = false;
    float m_Radius = 1;
    Vector2 m_Position{};
};

/// A bar from the centre toward an emitter; the stronger the signal, the longer.
struct avnStrobe
{
    Vector2 centre;
    Vector2 halfSize;
    float angle; ///< clockwise from straight up
};

avnStrobe avnStrobeToward(const avnEmitter& emitter);
