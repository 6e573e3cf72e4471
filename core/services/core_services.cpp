/*
 * Brings the program's core services up and down as one unit. Debug output and the heap come first
 * and end last, outside the table, because they work without the interface manager. The rest is
 * driven by a table of register and unregister pairs, which needs the manager that the binding
 * holds. A stop after a failed start finds no manager there, skips the table and still ends the
 * other two.
 */
#include "core/services/core_services.h"

#include "core/files/file_manager.h"
#include "core/services/binding.h"
#include "core/services/clock.h"
#include "core/services/debug.h"
#include "core/services/debug_output.h"
#include "core/services/interface_manager.h"
#include "core/services/library_manager.h"
#include "core/services/memory_manager.h"
#include "core/services/options.h"
#include "core/services/random_table.h"
#include "core/services/shell_base.h"
#include "core/services/thread_pool.h"
#include "core/services/version.h"

namespace {

struct Service
{
    void (*start)(intIInterfaceManagerClass&);
    void (*stop)(intIInterfaceManagerClass&);
};

// In start order; they stop in reverse.
constexpr Service kServices[] = {
    {dbgRegister, dbgUnregister}, // DBG
    {memRegister, memUnregister}, // MEM
    {dllRegister, dllUnregister}, // DLL
    {mtdRegister, mtdUnregister}, // MTD
    {fmgRegister, fmgUnregister}, // FMG
    {rndRegister, rndUnregister}, // RND
    {clkRegister, clkUnregister}, // CLK
    {optRegister, optUnregister}, // OPT
    {verRegister, verUnregister}, // VER
    {appRegister, appUnregister}, // APP
};

} // namespace

int sysStartCoreServices()
{
    dbgStart();
    memStartHeap();
    g_Binding.interfaceManager = intStartInterfaceManager();
    if (!g_Binding.interfaceManager) {
        dbgPrintFailure(L"Unable to Initialize Interface Manager!");
        return 0;
    }
    for (const Service& service : kServices)
        service.start(*g_Binding.interfaceManager);
    return 1;
}

void sysStopCoreServices()
{
    if (g_Binding.interfaceManager) {
        // Reverse order means that MTD to APP have stopped before DLL frees the module libraries,
        // so a module's exit runs with only DBG, MEM and DLL left in the table.
        for (auto service = std::rbegin(kServices); service != std::rend(kServices); ++service)
            service->stop(*g_Binding.interfaceManager);
        intStopInterfaceManager();
        g_Binding.interfaceManager = nullptr;
    }
    memStopHeap();
    dbgStop();
}
