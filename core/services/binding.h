#pragma once

#include "core/services/debug_interface.h"
#include "core/services/interface_ref.h"
#include "core/services/library_manager_interface.h"
#include "core/services/random_table_interface.h"
#include "core/services/thread_pool_interface.h"
#include "core/text/strings.h"
#include "core_build.h"

class fmgIFileManagerClass;

/// A module's own pointers to the core services; null while it is unbound. Plain data on purpose: when a module that
/// never unbound is unloaded, the services may be gone and must not be called.
struct appModuleBinding
{
    intIInterfaceManagerClass* interfaceManager = nullptr;
    /// Tags the module's allocations.
    FixedText<8> name;

    appIApplicationShellClass* shell = nullptr;
    dllILibraryManagerClass* libraries = nullptr;
    mtdIThreadManagerClass* threads = nullptr;
    fmgIFileManagerClass* files = nullptr;
    rndIRandomClass* random = nullptr;
    dbgIDebugClass* debug = nullptr;

    HINSTANCE instance = nullptr;
    HWND window = nullptr;
    appSharedValue sharedValue{};
    wchar_t* notice = nullptr;
    wchar_t* buildStamp = nullptr;
    int debugLevel = 0;
};

/// Every program and module has its own.
extern constinit appModuleBinding g_Binding;

/// Binds a module under the first seven characters of `name`, and returns its copy of the build stamp.
const wchar_t* appBindModule(const wchar_t* name, intIInterfaceManagerClass* manager);
/// Refused, with 0, unless `name` is exactly the bound name.
int appUnbindModule(const wchar_t* name);

/// Binds the program that owns the services.
void appBindServices(appIApplicationShellClass* shell);
/// Also frees every module library.
void appUnbindServices();

// Null while unbound.
const wchar_t* appGetNoticeString();
const wchar_t* appGetBuildStamp();
