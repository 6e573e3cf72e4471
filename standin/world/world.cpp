/*
 * Stands for a square world of one cell, with sight lines decided by a callback and damage waiting
 * in a queue for each object. Tests build a message with `pointDamage` or `blastDamage` and queue
 * it with `sendDamage`; the code under test then takes it out with `wldGetDamageMessage`.
 */
#include "standin/world/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin {

wldDamageMessage pointDamage(int sourceId, const WorldPosition& position, float amount)
{
    wldDamageMessage message{};
    message.kind = DamageKind::Point;
    message.sourceId = sourceId;
    message.position = position;
    message.amount = amount;
    return message;
}

wldDamageMessage blastDamage(int sourceId, const WorldPosition& position, float amount, float radius)
{
    wldDamageMessage message = pointDamage(sourceId, position, amount);
    message.kind = DamageKind::Blast;
    message.blastRadius = radius;
    return message;
}

int World::wldCheckPosition(const WorldPosition& position)
{
    // The border itself counts as inside, so a position that `wldClampPosition` has moved passes
    // this check. Height is not limited.
    return std::abs(position.x) <= halfSize && std::abs(position.y) <= halfSize;
}

void World::wldClampPosition(WorldPosition* position)
{
    position->x = std::clamp(position->x, -halfSize, halfSize);
    position->y = std::clamp(position->y, -halfSize, halfSize);
}

int World::wldIsLineOfSightClear(const WorldPosition& from, const WorldPosition& to, int)
{
    return !blocksSight || !blocksSight(from, to);
}

int World::wldGetDamageMessage(int objectId, wldDamageMessage* message)
{
    // Equal keys keep their order of insertion and `lower_bound` finds the first, so each call
    // takes the oldest message of the object.
    const auto next = pendingDamage.lower_bound(objectId);
    if (next == pendingDamage.end() || next->first != objectId)
        return 0;
    *message = next->second;
    pendingDamage.erase(next);
    return 1;
}

void World::wldUpdateObjectCell(objIObjectClass* object, const WorldPosition& position, int* cell)
{
    // `std::exchange` puts the caller's old cell into the record and the new one into `*cell` in
    // one step.
    cellUpdate = {cellUpdate.count + 1, object, position, std::exchange(*cell, kCell)};
}

} // namespace standin
