/*
 * Brings up COM and the core services, then the early settings, the window and the game; on return
 * the two scoped objects go down in reverse order, after everything that uses them.
 */
#include "game/entry.h"

#include "core/platform/scoped_com.h"
#include "core/services/core_services.h"
#include "core/services/shell_calls.h"
#include "game/main_window.h"
#include "game/pre_init.h"
#include "game/run.h"

int appWinMain(HINSTANCE instance, HINSTANCE, const wchar_t* commandLine, int showCommand)
{
    const ScopedCom com{COINIT_MULTITHREADED};
    const ScopedCoreServices services;
    if (!services)
        return 0;

    appPreInit();
    if (!appCreateMainWindow(instance, showCommand)) {
        appUndoPreInit();
        return 0;
    }

    appRun(commandLine);
    appDestroyMainWindow();
    PostQuitMessage(0);
    appCallPump();
    return 1;
}
