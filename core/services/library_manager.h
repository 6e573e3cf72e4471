#pragma once

#include "core/containers/list.h"
#include "core/platform/critical_section.h"
#include "core/platform/unique_handle.h"
#include "core/services/library_manager_interface.h"
#include "core/text/paths.h"

class dllLibraryManagerClass final : public dllILibraryManagerClass
{
public:
    void dllSetDirectory(const wchar_t* folder) override;
    const wchar_t* dllGetDirectory() override;
    int dllLoadLibrary(const wchar_t* name) override;
    int dllFreeLibrary(const wchar_t* name) override;
    int dllFreeAllLibraries() override;

    /// Goes on with a deferred unload.
    void dllFreeDelayed(HMODULE module);
    /// Back to the start state. Libraries that are still held stay in the process, since their code may yet be called.
    void dllReset();

private:
    struct dllLibraryEntry
    {
        UniqueLibrary library;
        OwnedText name;
        LONG loads = 0;
    };

    enum class Unload
    {
        /// Nothing holds the module any longer: the caller unloads it.
        Now,
        /// An interface of the module is still held, and its last release unloads the library.
        Deferred
    };

    dllLibraryEntry* find(const wchar_t* name);
    bool loadFirstTime(const wchar_t* name, const wchar_t* path);
    /// Sets the loads of the library at the cursor to 0, and tells whether it may be unloaded now.
    Unload endLoadsOfCurrent();
    /// Calls the exit of the library at the cursor and unloads it.
    void unloadCurrent();

    PathBuffer m_Folder{kCurrentFolder};
    CriticalSection m_Lock;
    lstList<dllLibraryEntry> m_Libraries;
};

/// The callback that the library manager hands to `intCanUnloadModule`.
void dllFreeDelayedLibrary(HMODULE module);

void dllRegister(intIInterfaceManagerClass& manager);
void dllUnregister(intIInterfaceManagerClass& manager);
