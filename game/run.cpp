#include "game/run.h"

#include "core/services/module_memory.h"
#include "core/services/shell_calls.h"
#include "game/main_window.h"
#include "game/phases.h"
#include "game/system.h"

namespace {

constexpr DWORD kFocusRetryMilliseconds = 20;
constexpr int kMostFocusTries = 100;

// A window that was minimised or closed during the start never gets the focus, and nothing is pumped here that could
// change that. So this gives up, and leaves the rest to the pump.
void takeFocus()
{
    for (int tries = 0; tries < kMostFocusTries && GetFocus() != g_hWnd; ++tries) {
        SetFocus(g_hWnd);
        Sleep(kFocusRetryMilliseconds);
    }
}

void alternatePhases()
{
    while (appCallPump() && appRunMenu() && appCallPump()) {
        memCallCompact();
        if (!appRunFlight())
            return;
        appGetStartupScreen();
    }
}

} // namespace

int appRun(const wchar_t* commandLine)
{
    appSeedRandom();
    appCallShowCursor(0);
    if (appInitSystem(commandLine)) {
        appSetActive(true);
        takeFocus();
        appCallShowCursor(0);
        alternatePhases();
    }
    appShutdownSystem();
    appCallShowCursor(1);
    return 0;
}
