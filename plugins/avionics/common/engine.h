#pragma once

#include "core/services/interface_ref.h"
#include "core/services/random_table_interface.h"
#include "core/text/paths.h"
#include "engine/environment_system.h"
#include "engine/flight_engine.h"
#include "engine/graphics_engine.h"
#include "engine/message_system.h"
#include "engine/mission.h"
#include "engine/object_manager.h"
#include "engine/sound_manager.h"
#include "engine/terrain_engine.h"
#include "engine/text_manager.h"
#include "engine/world_manager.h"

#include <utility>

inline constexpr const wchar_t* kAvionicsStringTable = L"avionics70.str";

/// The player's choice of realism.
enum class AvionicsLevel : int32_t
{
    Easy = 0,     ///< the gun sight leads a moving target
    Normal = 1,   ///< every target in the beam gives a full return, and friends are known at once
    Realistic = 2 ///< the radar equation, ground clutter, jamming and the warning receiver's bands count
};

/// The masks to test `objGetFlags` with.
struct avnObjectFlags
{
    uint32_t air;
    uint32_t ground;
    uint32_t missile;
    uint32_t detected;
    uint32_t identified;
    uint32_t awake;
    uint32_t asleep;
    uint32_t lead;
    uint32_t formation;
    uint32_t netObject;
    uint32_t remoteObject;
    uint32_t targetable;
    uint32_t playerLaunched;
    uint32_t playerTarget;
    uint32_t playerObject;
    uint32_t notRendered;
    uint32_t weaponInFlight;
};

/// What the plug-in holds of the engine from its start to its stop. The avionics object loads nothing and takes no
/// aircraft unless `isComplete`, so whatever has been loaded may use every interface without a test. Constructors and
/// queries may not: they also run without.
struct avnEngine
{
    bool isComplete() const;

    InterfaceRef<gfxIGraphicsEngineClass> graphics;
    InterfaceRef<terITerrainEngineClass> terrain;
    InterfaceRef<msnIMissionClass> mission;
    InterfaceRef<objIObjectManagerClass> objects;
    InterfaceRef<txtITextManagerClass> texts;
    InterfaceRef<wldIWorldManagerClass> world;
    InterfaceRef<msgIMessageSystemClass> messages;
    InterfaceRef<sndISoundManagerClass> sounds;
    InterfaceRef<fltIFlightEngineClass> flight;
    InterfaceRef<envIEnvironmentSystemClass> environment;
    rndIRandomClass* random = nullptr; ///< held by the module's binding

    float gravity = 0;
    int aircraftGroup = -1;
    int groundObjectGroup = -1;
    avnObjectFlags flags{};
    AvionicsLevel level = AvionicsLevel::Easy;
};

/// Also loads the string table. The module must be bound.
void avnGetEngineInterfaces(avnEngine& engine);
void avnReleaseEngineInterfaces(avnEngine& engine);

/// The folder of the player's aircraft type.
PathBuffer avnAircraftFolder(const avnEngine& engine);

/// Calls `visit(objIObjectClass&)` for each targetable object of a group. A visit may enumerate again, also with a
/// visit of the same type, but only on the host's thread, like everything in the avionics.
template <typename Visit>
void avnForEachTargetable(const avnEngine& engine, int groupId, Visit visit)
{
    // The engine's callback carries nothing of ours, so the visit reaches it through a static, one for each type of
    // visit. The one of an enumeration that this one runs inside is put back afterwards.
    static Visit* innermost = nullptr;
    Visit* const outer = std::exchange(innermost, &visit);
    objEnumerateGroup(*engine.objects, groupId, engine.flags.targetable, [](objIObjectClass* object, void*) {
        (*innermost)(*object);
        return 0;
    });
    innermost = outer;
}
