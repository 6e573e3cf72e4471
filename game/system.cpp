#include "game/system.h"

#include "core/files/file_functions.h"
#include "core/services/application_shell.h"
#include "core/services/binding.h"
#include "core/services/debug_output.h"
#include "core/services/options_file.h"
#include "core/services/shell_calls.h"
#include "core/text/command_line.h"
#include "engine/addon_manager.h"
#include "engine/control_map.h"
#include "engine/mission_manager.h"
#include "engine/object_manager.h"
#include "engine/sound_manager.h"
#include "engine/terrain_engine.h"
#include "game/default_options.h"
#include "game/folders.h"
#include "game/modules.h"
#include "game/phases.h"
#include "game/pre_init.h"
#include "game/splash.h"
#include "game/url_opener.h"

#include <ctime>

namespace {

constexpr int kRefusedCatalogStamp = 800;

/// Empty when the options name none.
PathBuffer g_ExporterLibrary;

// The updater cannot delete what it downloads, since it ends when it has started that.
void deleteUpdatePrograms()
{
    for (const wchar_t* name : {L"AutoInstaller", L"AutoUpdate"}) {
        const PathBuffer folder = pathCombined(g_Folders.userBase, name);
        if (pathDirectoryExists(folder))
            g_Binding.files->fmgDeleteFiles(folder, L"VTL_*.exe");
    }
}

bool openOptions(iniFileClass& configuration)
{
    const PathBuffer path =
        pathCombined(g_Folders.savedGame, configuration.iniGetString(L"Options", L"OptionsFile", L"Options.ini"));
    const auto service = intAcquire<optIOptionsClass>();
    return service && service->optOpenFile(path);
}

bool programOpensModuleData(addIAddonManagerClass& addons)
{
    return !addons.addHasModuleData() && !g_DataFiles.moduleData.empty();
}

void openModuleData()
{
    if (const auto addons = intAcquire<addIAddonManagerClass>(); addons && programOpensModuleData(*addons))
        g_Binding.files->fmgOpenCatalog(g_DataFiles.moduleData, kPriorityPinned);
}

void handOutFolders()
{
    if (const auto sound = intAcquire<sndISoundManagerClass>())
        sound->sndSetDirectory(g_Folders.sounds);
    if (const auto objects = intAcquire<objIObjectManagerClass>())
        objects->objSetDirectories(g_Folders.objects.install, g_Folders.objects.mods);
    if (const auto terrain = intAcquire<terITerrainEngineClass>())
        terrain->terSetDirectories(g_Folders.terrains.install, g_Folders.terrains.mods);
    if (const auto controls = intAcquire<ctlIControlMapClass>())
        controls->ctlSetDirectory(g_Folders.controls);
}

void loadExporter(OptionsFile& options)
{
    g_ExporterLibrary = options->iniGetString(L"MotionExporter", L"ExporterDLL");
    if (!g_ExporterLibrary.empty())
        g_Binding.libraries->dllLoadLibrary(g_ExporterLibrary);
}

void initialiseModules()
{
    if (const auto addons = intAcquire<addIAddonManagerClass>())
        addons->addInitialize();
    if (const auto objects = intAcquire<objIObjectManagerClass>())
        objects->objInitialize(g_DataFiles.objectList);
    if (const auto terrain = intAcquire<terITerrainEngineClass>())
        terrain->terInitialize();
}

/// Each step gets the interfaces it calls and releases them, so that the steps can be read, and kept, in their order.
bool startFirstModules(OptionsFile& options)
{
    using enum Module;
    if (!appLoadModules({AddonManager, InputManager, SoundManager, TextManager, ControlMap, ObjectManager,
                         GraphicsEngine, TerrainEngine, Fader}))
        return false;
    openModuleData();
    handOutFolders();
    loadExporter(options);
    // The modules start with the options file as it is on the disk.
    options.saveAndRelease();
    initialiseModules();
    return true;
}

bool startMissionManager(const wchar_t* networkLibrary)
{
    if (!appLoadModules({Module::MissionManager}))
        return false;
    if (const auto missions = intAcquire<mmgIMissionManagerClass>()) {
        missions->mmgSetFlightDirectories(g_Folders.flight.install, g_Folders.flight.mods);
        missions->mmgSetMissionsDirectory(g_Folders.missions);
        missions->mmgSetCampaignsDirectory(g_Folders.campaigns);
        missions->mmgSetPilotDataDirectory(g_Folders.pilotData);
        missions->mmgSetUserDirectory(g_Folders.userBase);
        missions->mmgSetNetworkLayer(networkLibrary);
        missions->mmgInitialize(g_DataFiles.missionControlList);
        missions->mmgSetPilotListFile(g_DataFiles.pilotList);
    }
    return true;
}

void restoreDefaultControls()
{
    PathBuffer controls;
    pathMakeFileName(g_Folders.controls, L"Default", L"INI", controls);
    if (pathFileExists(controls, FileSource::Disk))
        return;
    pathCopyFile(controls, pathCombined(g_Folders.controls, L"Default.bak"), FileSource::Catalogs);
}

void stopModules()
{
    if (const auto missions = intAcquire<mmgIMissionManagerClass>())
        missions->mmgShutdown();
    if (const auto terrain = intAcquire<terITerrainEngineClass>())
        terrain->terShutdown();
    if (const auto objects = intAcquire<objIObjectManagerClass>())
        objects->objShutdown();
    if (const auto addons = intAcquire<addIAddonManagerClass>()) {
        addons->addShutdown();
        if (programOpensModuleData(*addons))
            g_Binding.files->fmgCloseCatalog(g_DataFiles.moduleData);
    }
}

} // namespace

bool appInitSystem(const wchar_t* commandLine)
{
    iniFileClass configuration{g_EarlySettings.path, {.writeDefaults = true}};
    if (const auto debug = intAcquire<dbgIDebugClass>())
        debug->dbgSetOutputLevel(g_EarlySettings.outputLevel);

    const cmdLineClass switches{commandLine, L"-"};
    appSetUpUserFolders(configuration, switches);
    dbgPrint(L"init_system: lpCmdLine=%s, InitDir=%s, SavedGameDir=%s", commandLine, g_Shell.appGetProgramDirectory(),
             g_Folders.savedGame.c_str());
    deleteUpdatePrograms();

    if (!openOptions(configuration))
        return false;
    OptionsFile options;
    appWriteDefaultOptions(*options, g_Folders.savedGame,
                           {.aircraft = configuration.iniGetString(L"Module", L"DefaultAircraft"),
                            .terrain = configuration.iniGetString(L"Module", L"DefaultTerrainData")});

    appSetUpWorkingFolders(configuration, *options, switches);
    appReadLibraryNames(configuration);
    appSetStartupScreen(configuration.iniGetString(L"Startup", L"StartupScreen", L"MainScreen"));
    g_Binding.files->fmgSetRefusedStamp(kRefusedCatalogStamp);
    g_Binding.libraries->dllSetDirectory(g_Folders.modules);

    if (!startFirstModules(options))
        return false;
    g_Binding.files->fmgEnableCache(0);
    if (!startMissionManager(configuration.iniGetString(L"System", L"NetworkLayerDLL")))
        return false;

    appOpenMenuCatalogs();
    restoreDefaultControls();
    g_Binding.files->fmgCloseAllCatalogHandles();
    appSeedRandom();
    appCallSetActive(1);
    return true;
}

void appShutdownSystem()
{
    // The window is top-most, and would hide the browser until the modules are gone.
    if (urlWasRequested())
        g_Shell.appMinimize();
    appClearSplash();
    stopModules();

    if (!g_ExporterLibrary.empty())
        g_Binding.libraries->dllFreeLibrary(g_ExporterLibrary);
    using enum Module;
    appFreeModules({Fader, MissionManager, TerrainEngine, GraphicsEngine, ObjectManager, ControlMap, TextManager,
                    SoundManager, InputManager, AddonManager});
    appUndoPreInit();
}

void appSeedRandom()
{
    g_Binding.random->rndSeed(static_cast<uint32_t>(std::time(nullptr)));
}
