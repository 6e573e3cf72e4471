/*
 * Fills and clears `g_Binding`, through which a module or program reaches the core services.
 * Modules use `appBindModule` and `appUnbindModule`, which fetch and release everything through
 * the interface manager. The program uses `appBindServices` and `appUnbindServices`, which expect
 * the manager to be in the binding already and take the shell as a plain pointer.
 */
#include "core/services/binding.h"

#include "build_settings.h"
#include "core/files/file_manager_interface.h"
#include "core/services/debug_output.h"
#include "core/services/module_memory.h"

// Constant initialization makes the binding usable from static constructors, in whatever order
// they run.
constinit appModuleBinding g_Binding;

namespace {

constexpr wchar_t kNotice[] = L"Copyright \u00A9 Quarnel. All rights reserved.";

void getSharedServices(intIInterfaceManagerClass& manager)
{
    intGet(manager, g_Binding.libraries);
    intGet(manager, g_Binding.threads);
    intGet(manager, g_Binding.files);
    intGet(manager, g_Binding.random);
}

// The library manager is left to the caller, who may still need it.
void releaseSharedServices(intIInterfaceManagerClass& manager)
{
    intRelease(manager, g_Binding.random);
    intRelease(manager, g_Binding.files);
    intRelease(manager, g_Binding.threads);
}

void copyTexts()
{
    g_Binding.notice = strDuplicate(kNotice);
    g_Binding.buildStamp = strDuplicate(build_settings::kBuildStamp);
}

void freeTexts()
{
    strFree(&g_Binding.notice);
    strFree(&g_Binding.buildStamp);
}

} // namespace

const wchar_t* appBindModule(const wchar_t* name, intIInterfaceManagerClass* manager)
{
    g_Binding.interfaceManager = manager;
    // The name tags the module's allocations, so it is set before any service is fetched or text
    // copied.
    g_Binding.name = name;
    dbgGetInterface();
    memGetInterface();
    intGet(*manager, g_Binding.shell);
    getSharedServices(*manager);

    // Without a shell the instance, window and shared value keep their empty defaults, and binding
    // still goes on.
    if (g_Binding.shell) {
        g_Binding.instance = g_Binding.shell->appGetInstanceHandle();
        g_Binding.window = g_Binding.shell->appGetWindowHandle();
        // This is a copy, so a later change to the shell's value does not show here.
        if (const appSharedValue* value = g_Binding.shell->appGetSharedValue())
            g_Binding.sharedValue = *value;
    }
    copyTexts();
    return g_Binding.buildStamp;
}

int appUnbindModule(const wchar_t* name)
{
    // The null test also refuses a second unbind, since a successful one clears the whole binding.
    if (!g_Binding.interfaceManager || !strCompare(name, g_Binding.name, Case::Match)) {
        dbgPrintFailure(L"Unable to exit application shell %s from DLL %s!", name, g_Binding.name.c_str());
        return 0;
    }
    intIInterfaceManagerClass& manager = *g_Binding.interfaceManager;
    // The texts go while the memory interface is still held, and the debug interface goes last, so
    // it is there during the other releases.
    freeTexts();
    releaseSharedServices(manager);
    intRelease(manager, g_Binding.libraries);
    intRelease(manager, g_Binding.shell);
    memReleaseInterface();
    const int result = dbgReleaseInterface();
    g_Binding = {};
    return result;
}

void appBindServices(appIApplicationShellClass* shell)
{
    getSharedServices(*g_Binding.interfaceManager);
    g_Binding.shell = shell;
    copyTexts();
}

void appUnbindServices()
{
    intIInterfaceManagerClass& manager = *g_Binding.interfaceManager;
    freeTexts();
    // The shell was handed in rather than fetched from the manager, so it is only forgotten, not
    // released.
    g_Binding.shell = nullptr;
    releaseSharedServices(manager);
    // The libraries are freed through their manager, so this has to come before its release.
    if (g_Binding.libraries)
        g_Binding.libraries->dllFreeAllLibraries();
    intRelease(manager, g_Binding.libraries);
}

intIInterfaceManagerClass* appGetInterfaceManager()
{
    return g_Binding.interfaceManager;
}

const wchar_t* appGetNoticeString()
{
    return g_Binding.notice;
}

const wchar_t* appGetBuildStamp()
{
    return g_Binding.buildStamp;
}

void dbgBind(dbgIDebugClass* debug)
{
    // Sets the pointer without asking the interface manager, so `dbgUnbind` is its counterpart,
    // not `dbgReleaseInterface`.
    g_Binding.debug = debug;
}

void dbgUnbind()
{
    g_Binding.debug = nullptr;
}

int dbgGetInterface()
{
    return intGet(*g_Binding.interfaceManager, g_Binding.debug);
}

int dbgReleaseInterface()
{
    return intRelease(*g_Binding.interfaceManager, g_Binding.debug);
}

void dbgSetModuleLevel(int level)
{
    g_Binding.debugLevel = level;
}
