#include "core/builds/legacy/legacy.h"
#include "core/services/application_shell.h"

namespace {

void appInitShellLegacy(appApplicationShellClass& shell)
{
    shell.appInitShell(appFindSavedGamesFolderLegacy());
}

} // namespace

void appStartShell()
{
    appInitShellLegacy(g_Shell);
}
