#pragma once

#include "core/services/interface_manager_interface.h"

/// Marks a module's entry point, which is exported under its plain name.
#define MODULE_EXPORT extern "C" __declspec(dllexport)

// The module contract; either export may be missing. "InitDLL" is called after the first load and its result is
// ignored, "ExitDLL" just before the unload.
using dllInitFunction = int(HMODULE module, intIInterfaceManagerClass* manager);
using dllExitFunction = void();

/// Loads module libraries from one folder and counts the loads of each name, compared with case.
class dllILibraryManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"DLL";

    /// An empty folder means the current one.
    virtual void dllSetDirectory(const wchar_t* folder) = 0;
    virtual const wchar_t* dllGetDirectory() = 0;
    /// A name without an extension gets ".DLL".
    virtual int dllLoadLibrary(const wchar_t* name) = 0;
    /// 0 when the library is not loaded, or when its unload has to wait until its interfaces are released.
    virtual int dllFreeLibrary(const wchar_t* name) = 0;
    /// Frees every library in load order, whatever its count. Always 0.
    virtual int dllFreeAllLibraries() = 0;

protected:
    ~dllILibraryManagerClass() = default;
};
