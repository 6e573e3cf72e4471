/*
 * Maps the engine modules to their libraries, and loads and frees them through that table.
 * appReadLibraryNames has to run first, since the library paths are empty until then. Callers
 * decide the order of loading and freeing by the order of their lists.
 */
#include "game/modules.h"

#include "core/ini/ini_file.h"
#include "core/services/binding.h"
#include "core/services/debug_output.h"

#include <algorithm>

namespace {

struct ModuleRecord
{
    Module module;
    const wchar_t* name;
    PathBuffer library{};
};

constinit ModuleRecord g_Modules[] = {
    {Module::AddonManager, L"AddonManager"},
    {Module::InputManager, L"InputManager"},
    {Module::SoundManager, L"SoundManager"},
    {Module::DisplayManager, L"DisplayManager"},
    {Module::TextManager, L"TextManager"},
    {Module::MenuSystem, L"MenuSystem"},
    {Module::GraphicsEngine, L"GraphicsEngine"},
    {Module::TerrainEngine, L"TerrainEngine"},
    {Module::FlightEngine, L"FlightEngine"},
    {Module::ObjectManager, L"ObjectManager"},
    {Module::ViewManager, L"ViewManager"},
    {Module::ControlMap, L"ControlMap"},
    {Module::ParticleSystem, L"ParticleSystem"},
    {Module::EnvironmentSystem, L"EnvironmentSystem"},
    {Module::WorldManager, L"WorldManager"},
    {Module::MissionManager, L"MissionManager"},
    {Module::MessageSystem, L"MessageSystem"},
    {Module::SpeechSystem, L"SpeechSystem"},
    {Module::Fader, L"Fader"},
};

// The search result is used without a test for the end, so a new enumerator needs a row in
// g_Modules. The order of the rows does not matter.
const ModuleRecord& recordOf(Module module)
{
    return *std::ranges::find(g_Modules, module, &ModuleRecord::module);
}

} // namespace

void appReadLibraryNames(iniFileClass& configuration)
{
    for (ModuleRecord& record : g_Modules) {
        // The default name goes into the record first, where it serves as the fallback for the
        // configuration key and stays as it is for the add-on manager.
        pathAppendExtension(record.name, L"DLL", record.library);
        if (record.module != Module::AddonManager)
            record.library = configuration.iniGetString(L"System", iniName(L"%sDLL", record.name), record.library);
    }
}

bool appLoadModules(std::initializer_list<Module> modules)
{
    for (const Module module : modules) {
        const ModuleRecord& record = recordOf(module);
        if (!g_Binding.libraries->dllLoadLibrary(record.library)) {
            dbgPrintFailure(L"Unable to load %s DLL %s!", record.name, record.library.c_str());
            return false;
        }
    }
    return true;
}

// Finds the library by the path it was loaded with, so the names must not be read anew between
// loading and freeing.
void appFreeModules(std::initializer_list<Module> modules)
{
    for (const Module module : modules)
        g_Binding.libraries->dllFreeLibrary(recordOf(module).library);
}
