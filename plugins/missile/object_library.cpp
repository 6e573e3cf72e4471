/*
 * Connects the plugin to the engine and makes its missile objects. InitObjectDLL binds the module
 * and hands out the one static library object, whose objInitDLL then fills g_Library with flag
 * masks and the world manager. ExitObjectDLL empties g_Library before it unbinds the module.
 */
#include "core/services/binding.h"
#include "core/services/debug_output.h"
#include "engine/object_manager.h"
#include "engine/plugin_exports.h"
#include "plugins/missile/library_state.h"
#include "plugins/missile/missile_object.h"

namespace {

constexpr wchar_t kModuleName[] = L"CMSL";
constexpr int kDebugLevel = 3;

class MerrowgateDLLClass final : public objIObjectDLLClass
{
public:
    void objActivateDLL() override { g_Library.current = this; }
    void objDeactivateDLL() override { g_Library.current = nullptr; }

    int objInitDLL() override
    {
        // The object manager is needed only inside this block. Without it the masks keep their
        // earlier values and initialization goes on.
        if (const auto objects = intAcquire<objIObjectManagerClass>()) {
            g_Library.sideMask = objects->objGetFlagMask(kObjectFlagFriendly);
            g_Library.sideMask |= objects->objGetFlagMask(kObjectFlagEnemy);
            g_Library.targetableMask = objects->objGetFlagMask(kObjectFlagTargetable);
        }
        g_Library.world = intAcquire<wldIWorldManagerClass>();
        // Only the world manager decides success, as 1 or 0.
        return static_cast<bool>(g_Library.world);
    }

    void objExitDLL() override { g_Library.world.reset(); }

    objIObjectClass* objCreateObject(objIObjectClass* host) override { return new MerrowgateClass{host}; }

    uintptr_t objDestroyObject(objIObjectClass** object) override
    {
        // The caller's pointer is nulled before the release, so it never refers to a deleted
        // object. The returned address is just a number by then, and 0 means there was nothing to
        // destroy.
        return *object ? std::exchange(*object, nullptr)->objRelease() : 0;
    }

    void objDLLReservedA(int) override {}
    void objDLLReservedB() override {}
    void objDLLReservedC() override {}
    void objDLLReservedD() override {}
    int objDLLReservedE() override { return 1; }
};

MerrowgateDLLClass g_MerrowgateDLL;

} // namespace

MODULE_EXPORT int InitObjectDLL(intIInterfaceManagerClass* interfaces, objIObjectDLLClass** library)
{
    appBindModule(kModuleName, interfaces);
    dbgPrint(L"Initializing Merrowgate DLL...");
    *library = g_Library.current = &g_MerrowgateDLL;
    dbgSetModuleLevel(kDebugLevel);
    return kPluginInitResult;
}

MODULE_EXPORT int ExitObjectDLL()
{
    g_Library = {};
    return appUnbindModule(kModuleName);
}
