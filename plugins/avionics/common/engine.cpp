/*
 * Fills an avnEngine at the start and empties it at the stop. Filling acquires the interfaces
 * first and then asks those that came for gravity, object groups and flag masks, so that other
 * code can read plain values. A missing interface leaves the values it would have supplied
 * untouched, and isComplete tells whether every interface is there.
 */
#include "plugins/avionics/common/engine.h"

#include "core/services/binding.h"
#include "core/services/options_file.h"

namespace {

// The comma fold runs from left to right, so the holders are filled in the order of the arguments.
// The call below lists them as avnEngine declares them, which makes destruction the exact reverse
// of acquisition.
template <typename... Interfaces>
void acquireInOrder(InterfaceRef<Interfaces>&... holders)
{
    ((holders = intAcquire<Interfaces>()), ...);
}

avnObjectFlags avnLookupObjectFlags(objIObjectManagerClass& objects)
{
    return {
        .air = objects.objGetFlagMask(kObjectFlagAir),
        .ground = objects.objGetFlagMask(kObjectFlagGround),
        .missile = objects.objGetFlagMask(kObjectFlagMissile),
        .detected = objects.objGetFlagMask(kObjectFlagDetected),
        .identified = objects.objGetFlagMask(kObjectFlagIdentified),
        .awake = objects.objGetFlagMask(kObjectFlagAwake),
        .asleep = objects.objGetFlagMask(kObjectFlagAsleep),
        .lead = objects.objGetFlagMask(kObjectFlagLead),
        .formation = objects.objGetFlagMask(kObjectFlagFormation),
        .netObject = objects.objGetFlagMask(kObjectFlagNetObject),
        .remoteObject = objects.objGetFlagMask(kObjectFlagRemoteObject),
        .targetable = objects.objGetFlagMask(kObjectFlagTargetable),
        .playerLaunched = objects.objGetFlagMask(kObjectFlagPlayerLaunched),
        .playerTarget = objects.objGetFlagMask(kObjectFlagPlayerTarget),
        .playerObject = objects.objGetFlagMask(kObjectFlagPlayerObject),
        .notRendered = objects.objGetFlagMask(kObjectFlagNotRendered),
        .weaponInFlight = objects.objGetFlagMask(kObjectFlagWeaponInFlight),
    };
}

} // namespace

bool avnEngine::isComplete() const
{
    // Looks at the interfaces alone: a group still at -1 does not make it false.
    return graphics && terrain && mission && objects && texts && world && messages && sounds && flight && environment &&
           random;
}

void avnGetEngineInterfaces(avnEngine& engine)
{
    acquireInOrder(engine.graphics, engine.terrain, engine.mission, engine.objects, engine.texts, engine.world,
                   engine.messages, engine.sounds, engine.flight, engine.environment);
    engine.random = g_Binding.random;

    if (engine.environment)
        engine.gravity = engine.environment->envGetGravity();
    if (engine.objects) {
        engine.aircraftGroup = engine.objects->objGetGroupId(kAircraftGroupName);
        engine.groundObjectGroup = engine.objects->objGetGroupId(kGroundObjectGroupName);
        engine.flags = avnLookupObjectFlags(*engine.objects);
    }
    if (engine.texts)
        engine.texts->txtLoadTable(kAvionicsStringTable);
    // Without an options file the level keeps what it had, which is Easy in a fresh avnEngine.
    if (const OptionsFile options{})
        engine.level = static_cast<AvionicsLevel>(options->iniGetInt(L"GameplayOptions", L"Avionics"));
}

void avnReleaseEngineInterfaces(avnEngine& engine)
{
    // The table must go while the text manager is still held, since the exchange below empties its
    // holder.
    if (engine.texts)
        engine.texts->txtUnloadTable(kAvionicsStringTable);
    // Destroying the holders, unlike assigning to them, gives the interfaces back in reverse order.
    const avnEngine released = std::exchange(engine, {});
}

PathBuffer avnAircraftFolder(const avnEngine& engine)
{
    PathBuffer folder;
    // Uses the flight interface without a test, so the engine must have one by now.
    engine.flight->fltGetAircraftDirectory(folder.data(), folder.capacity());
    return folder;
}
