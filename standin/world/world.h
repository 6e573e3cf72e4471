#pragma once

#include "engine/world_manager.h"

#include <functional>
#include <map>

namespace standin {

wldDamageMessage pointDamage(int sourceId, const WorldPosition& position = {}, float amount = 10);
wldDamageMessage blastDamage(int sourceId, const WorldPosition& position = {}, float amount = 100, float radius = 20);

struct World : wldIWorldManagerClass
{
    using Interface = wldIWorldManagerClass;

    /// The last call of `wldUpdateObjectCell`.
    struct CellUpdate
    {
        int count = 0;
        objIObjectClass* object = nullptr;
        WorldPosition position{};
        int previousCell = kNoWorldCell;
    };

    /// The world is one cell.
    static constexpr int kCell = 0;

    /// x and y run from minus this to this.
    double halfSize = 1e6;
    /// When not set, nothing is hidden.
    std::function<bool(const WorldPosition& from, const WorldPosition& to)> blocksSight;
    /// By object id, each object's in the order they were sent.
    std::multimap<int, wldDamageMessage> pendingDamage;
    CellUpdate cellUpdate;

    void sendDamage(int objectId, const wldDamageMessage& message) { pendingDamage.emplace(objectId, message); }

    int wldCheckPosition(const WorldPosition& position) override;
    void wldClampPosition(WorldPosition* position) override;
    int wldIsLineOfSightClear(const WorldPosition& from, const WorldPosition& to, int options) override;
    int wldGetDamageMessage(int objectId, wldDamageMessage* message) override;
    void wldUpdateObjectCell(objIObjectClass* object, const WorldPosition& position, int* cell) override;
};

} // namespace standin
