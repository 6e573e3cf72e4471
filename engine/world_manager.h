#pragma once

#include "engine/layout.h"
#include "engine/vector.h"

#include <cstddef>
#include <cstdint>

class objIObjectClass;

/// The cell of an object that the world manager has not placed yet.
inline constexpr int kNoWorldCell = -1;

/// Receivers ignore every other value.
enum class DamageKind : int32_t
{
    Point = 1,
    Blast = 2
};

struct wldDamageMessage
{
    std::byte reserved0[4];
    DamageKind kind;
    float amount;
    float blastRadius; ///< blast only
    int32_t blastKind; ///< blast only
    std::byte reserved20[4];
    WorldPosition position;
    WorldPosition endPosition; ///< point damage only: the other end of the hit's path
    int32_t damageValue;
    int32_t sourceId; ///< the object that did the damage
    std::byte reserved80[28];
};
ENGINE_OFFSET(wldDamageMessage, kind, 4);
ENGINE_OFFSET(wldDamageMessage, amount, 8);
ENGINE_OFFSET(wldDamageMessage, blastRadius, 12);
ENGINE_OFFSET(wldDamageMessage, blastKind, 16);
ENGINE_OFFSET(wldDamageMessage, position, 24);
ENGINE_OFFSET(wldDamageMessage, endPosition, 48);
ENGINE_OFFSET(wldDamageMessage, damageValue, 72);
ENGINE_OFFSET(wldDamageMessage, sourceId, 76);
// Padding follows the last field, which keeps the doubles aligned; the receiver owns the record, so that does no harm.
static_assert(offsetof(wldDamageMessage, reserved80) + sizeof(wldDamageMessage::reserved80) == 108);

class wldIWorldManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"WLD";

    /// Nonzero when the position lies inside the world.
    virtual int wldCheckPosition(const WorldPosition& position) = 0;

    /// Moves a position outside the world onto its edge.
    virtual void wldClampPosition(WorldPosition* position) = 0;

    /// Nonzero when no terrain lies between the two.
    virtual int wldIsLineOfSightClear(const WorldPosition& from, const WorldPosition& to, int options = 0) = 0;

    /// Takes the object's next message out of the queue; 0 when none is left.
    virtual int wldGetDamageMessage(int objectId, wldDamageMessage* message) = 0;

    /// Files the object under the cell of its position. The object keeps `cell` from one call to the next.
    virtual void wldUpdateObjectCell(objIObjectClass* object, const WorldPosition& position, int* cell) = 0;

protected:
    ~wldIWorldManagerClass() = default;
};
