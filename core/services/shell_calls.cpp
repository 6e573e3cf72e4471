/*
 * Forwards calls to the shell that this module is bound to. Only the screen size and cursor calls
 * check for a missing shell.
 */
#include "core/services/shell_calls.h"

#include "core/services/binding.h"

int appCallPump()
{
    return g_Binding.shell->appPumpMessages();
}

void appCallSetSavedGameDirectory(const wchar_t* folder)
{
    g_Binding.shell->appSetSavedGameDirectory(folder);
}

int appCallIsWindowed()
{
    return g_Binding.shell->appIsWindowed();
}

void appCallSetWindowed(int windowed)
{
    g_Binding.shell->appSetWindowed(windowed);
}

void appCallGetScreenSize(int* width, int* height)
{
    // While unbound, `width` and `height` keep the caller's values.
    if (g_Binding.shell)
        g_Binding.shell->appGetScreenSize(width, height);
}

void appCallShowCursor(int show)
{
    if (g_Binding.shell)
        g_Binding.shell->appShowCursor(show);
}
