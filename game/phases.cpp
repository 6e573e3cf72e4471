/*
 * Runs the menu and the flight phase, each as a begin, a run of its engine and an end. The begin
 * opens catalogs, loads modules and acquires the engine; the run checks the version, passes on the
 * folders and stays in the engine until it returns; the end lets go of the engine, the modules and
 * the catalogs. What outlasts a phase is the name of the startup screen and the flag for the menu
 * catalogs, which may be opened ahead of the menu phase.
 */
#include "game/phases.h"

#include "core/files/file_manager_interface.h"
#include "core/services/binding.h"
#include "core/services/options_file.h"
#include "engine/mission.h"
#include "engine/sound_manager.h"
#include "game/folders.h"
#include "game/modules.h"
#include "game/pre_init.h"
#include "game/splash.h"

namespace {

using enum Module;

bool g_MenuCatalogsOpen = false;
PathBuffer g_StartupScreen;

void openCatalog(const wchar_t* path)
{
    g_Binding.files->fmgOpenCatalog(path, kPriorityMovesForward);
}

// The second volume is the music's in the menu and the speech's in flight, hence the key as a
// parameter. Without options or a sound manager the volumes stay as they are.
void setVolumes(const wchar_t* secondVolumeKey)
{
    const OptionsFile options;
    const auto sound = intAcquire<sndISoundManagerClass>();
    if (!options || !sound)
        return;
    sound->sndSetSoundVolume(options->iniGetInt(L"SoundOptions", L"SoundVolume"));
    sound->sndSetSecondVolume(options->iniGetInt(L"SoundOptions", secondVolumeKey));
}

bool showMenu(mnuIMenuSystemClass& menu)
{
    if (menu.mnuCheckVersion(appGetBuildStamp()) != VersionCheck::Accepted)
        return false;
    menu.mnuSetDirectories(g_Folders.menu.install, g_Folders.menu.mods);
    // Held until mnuRun has returned, so for the whole stay in the menu.
    Lock lock{g_SplashLock};
    return menu.mnuRun(g_DataFiles.menuConfiguration, g_StartupScreen) == PhaseResult::NextPhase;
}

bool fly(fltIFlightEngineClass& flight)
{
    if (flight.fltCheckVersion(appGetBuildStamp()) != VersionCheck::Accepted)
        return false;
    flight.fltSetDirectories(g_Folders.flight.install, g_Folders.flight.mods);
    return flight.fltRun(g_DataFiles.flightConfiguration) == PhaseResult::NextPhase;
}

} // namespace

bool appBeginMenu(InterfaceRef<mnuIMenuSystemClass>& menu)
{
    g_Binding.files->fmgCloseAllCatalogHandles();
    appOpenMenuCatalogs();
    appClearSplash();
    // A failure leaves the catalogs open and perhaps some modules loaded; appEndMenu cleans up
    // after that too.
    if (!appLoadModules({DisplayManager, MenuSystem}))
        return false;

    setVolumes(L"MusicVolume");
    menu = intAcquire<mnuIMenuSystemClass>();
    // A missing engine is no failure here. The caller has to test the reference, as appRunMenu
    // does.
    if (menu)
        menu->mnuSetScreenshotDirectory(g_Folders.screenshots);
    g_Binding.files->fmgCloseCatalog(kStartupCatalog);
    return true;
}

void appEndMenu(InterfaceRef<mnuIMenuSystemClass>& menu)
{
    // The reference goes before the libraries do: releasing it runs code of the module, which must
    // still be loaded.
    menu.reset();
    appFreeModules({MenuSystem, DisplayManager});
    g_Binding.files->fmgCloseCatalog(g_DataFiles.menuData);
    g_Binding.files->fmgCloseCatalog(g_DataFiles.menuText);
    g_MenuCatalogsOpen = false;
}

bool appRunMenu()
{
    InterfaceRef<mnuIMenuSystemClass> menu;
    // Each step runs only if the one before it succeeded, while the end below runs in any case.
    const bool flightFollows = appBeginMenu(menu) && menu && showMenu(*menu);
    appEndMenu(menu);
    return flightFollows;
}

bool appBeginFlight(InterfaceRef<fltIFlightEngineClass>& flight)
{
    g_Binding.files->fmgCloseAllCatalogHandles();
    // Applies to the flight data alone. The earlier setting is back before the text catalog is
    // opened.
    const int wasProtectedOnly = g_Binding.files->fmgSetProtectedOnly(1);
    openCatalog(g_DataFiles.flightData);
    g_Binding.files->fmgSetProtectedOnly(wasProtectedOnly);
    openCatalog(g_DataFiles.flightText);
    if (!appLoadModules(
            {ParticleSystem, EnvironmentSystem, WorldManager, ViewManager, MessageSystem, SpeechSystem, FlightEngine}))
        return false;

    if (const auto mission = intAcquire<msnIMissionClass>())
        mission->msnSetSpeechFiles(g_Folders.speech.mods, g_DataFiles.speechData, g_DataFiles.speechText);
    setVolumes(L"SpeechVolume");
    flight = intAcquire<fltIFlightEngineClass>();
    if (flight)
        flight->fltSetScreenshotDirectory(g_Folders.screenshots);
    return true;
}

void appEndFlight(InterfaceRef<fltIFlightEngineClass>& flight)
{
    // Released ahead of its library, as in appEndMenu. The modules are then freed in exactly the
    // reverse of their loading order.
    flight.reset();
    appFreeModules(
        {FlightEngine, SpeechSystem, MessageSystem, ViewManager, WorldManager, EnvironmentSystem, ParticleSystem});
    g_Binding.files->fmgCloseCatalog(g_DataFiles.flightText);
    g_Binding.files->fmgCloseCatalog(g_DataFiles.flightData);
}

bool appRunFlight()
{
    InterfaceRef<fltIFlightEngineClass> flight;
    const bool menuFollows = appBeginFlight(flight) && flight && fly(*flight);
    appEndFlight(flight);
    return menuFollows;
}

void appOpenMenuCatalogs()
{
    // Tests and sets the flag in one step, so a second call before appEndMenu does not open the
    // catalogs again.
    if (std::exchange(g_MenuCatalogsOpen, true))
        return;
    openCatalog(g_DataFiles.menuData);
    openCatalog(g_DataFiles.menuText);
}

// showMenu does not clear the name after use, so it lasts until this function or the next one
// replaces it.
void appSetStartupScreen(const wchar_t* screen)
{
    g_StartupScreen = screen;
}

void appGetStartupScreen()
{
    // Without a mission interface the previous name stays.
    if (const auto mission = intAcquire<msnIMissionClass>())
        mission->msnGetNextStartupScreen(g_StartupScreen.data(), g_StartupScreen.capacity());
}
