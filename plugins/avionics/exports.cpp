#include "core/platform/shielded.h"
#include "core/services/binding.h"
#include "core/services/debug_output.h"
#include "engine/plugin_exports.h"
#include "plugins/avionics/avionics.h"
#include "plugins/avionics/build.h"

#include <optional>

namespace {

constexpr wchar_t kModuleName[] = L"AVN";

struct Plugin
{
    avnEngine engine;
    TressalyClass avionics{engine, kAvionicsBuild.hasDataLink};
};

// The union keeps the run time from destroying the plug-in: when the process ends without `ExitDLL`, the engine that
// the textures and interfaces would go back to may be gone.
union PluginStorage
{
    constexpr PluginStorage() : plugin{} {}
    ~PluginStorage() {}

    std::optional<Plugin> plugin;
};

constinit PluginStorage g_Storage;

} // namespace

MODULE_EXPORT int InitDLL(HINSTANCE module, intIInterfaceManagerClass* interfaces)
{
    appBindModule(kModuleName, interfaces);
    shielded([&] {
        Plugin& plugin = g_Storage.plugin.emplace();
        avnGetEngineInterfaces(plugin.engine);
        intRegister<fltIAvionicsClass>(*interfaces, plugin.avionics, module);
    });
    dbgPrint(kAvionicsBuild.startMessage);
    return kPluginInitResult;
}

MODULE_EXPORT int ExitDLL()
{
    dbgPrint(kAvionicsBuild.stopMessage);
    if (std::optional<Plugin>& plugin = g_Storage.plugin) {
        // The last moment at which the textures can go back, should the host not have released them.
        plugin->avionics.fltReleaseAvionics();
        avnReleaseEngineInterfaces(plugin->engine);
        g_Binding.interfaceManager->intUnregisterInterface(fltIAvionicsClass::kCode);
        plugin.reset();
    }
    return appUnbindModule(kModuleName);
}
