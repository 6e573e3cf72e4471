/*
 * Sets up what has to exist before the window does, and takes it down again. The early settings
 * stay in a global for later readers, while the splash, the web client and the URL opener run
 * until appUndoPreInit.
 */
#include "game/pre_init.h"

#include "core/files/file_manager_interface.h"
#include "core/ini/ini_file.h"
#include "core/services/application_shell.h"
#include "core/services/binding.h"
#include "core/services/shell_calls.h"
#include "core/web/web_client.h"
#include "game/splash.h"
#include "game/url_opener.h"

appEarlySettings g_EarlySettings;

namespace {

// A global because it has to last from its registration in appPreInit until appUndoPreInit.
webHttpClass g_WebClient;

} // namespace

void appPreInit()
{
    g_EarlySettings.path = pathCombined(g_Shell.appGetProgramDirectory(), g_Shell.appGetProgramName());
    iniFileClass configuration{g_EarlySettings.path};
    g_EarlySettings.outputLevel = configuration.iniGetInt(L"Debug", L"OutputLevel");
    appCallSetWindowed(0);
    // chosenMonitor reads these four, so they must be set before the window is created.
    g_EarlySettings.windowX = configuration.iniGetInt(L"Window", L"WindowPosX");
    g_EarlySettings.windowY = configuration.iniGetInt(L"Window", L"WindowPosY");
    g_EarlySettings.windowWidth = configuration.iniGetInt(L"Window", L"WindowWidth");
    g_EarlySettings.windowHeight = configuration.iniGetInt(L"Window", L"WindowHeight");

    // Has to be open before the next step, which loads the image from it.
    g_Binding.files->fmgOpenCatalog(kStartupCatalog, kPriorityMovesForward);
    appLoadSplash(configuration.iniGetString(L"Startup", L"LoadingScreen", L"InitScreen.BMP"));

    g_WebClient.webInit(g_Shell.appGetProgramName());
    // Registered only after webInit, so that whoever acquires the interface gets an initialized
    // client.
    intRegister<webIHttpClass>(*appGetInterfaceManager(), g_WebClient);
    urlStartOpener();
}

void appUndoPreInit()
{
    appClearSplash();
    urlStopOpener();
    g_WebClient.webShutdown();
    appGetInterfaceManager()->intUnregisterInterface(webIHttpClass::kCode);
}
