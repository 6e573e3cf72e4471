#pragma once

#include "core/containers/list.h"
#include "core/platform/critical_section.h"
#include "core/services/interface_manager_interface.h"

class intInterfaceManagerClass final : public intIInterfaceManagerClass
{
public:
    int intRegisterInterface(const wchar_t* code, void* object, HMODULE owner) override;
    int intUnregisterInterface(const wchar_t* code) override;
    int intGetInterface(const wchar_t* code, void** object) override;
    int intReleaseInterface(const wchar_t* code, void** object) override;
    int intCanUnloadModule(HMODULE module, intUnloadCallback* callback) override;

    /// Takes back a deferred unload: the module's interfaces can be got again.
    void intCancelUnload(HMODULE module);
    /// How often the interface is held; -1 when it is not registered.
    int intGetReferenceCount(const wchar_t* code);
    void intRemoveAll();

private:
    struct intInterfaceEntry
    {
        OwnedText code;
        void* object = nullptr;
        HMODULE owner = nullptr;
        LONG references = 0;
        bool unloadPending = false;
    };

    intInterfaceEntry* find(const wchar_t* code);

    CriticalSection m_Lock;
    lstList<intInterfaceEntry> m_Entries;
    intUnloadCallback* m_UnloadCallback = nullptr;
};

/// The program's own; a module reaches it through its binding.
extern intInterfaceManagerClass g_InterfaceManager;

intIInterfaceManagerClass* intStartInterfaceManager();
void intStopInterfaceManager();
