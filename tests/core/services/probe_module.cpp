#include "tests/core/services/probe.h"

namespace {

Probe g_Probe;

} // namespace

MODULE_EXPORT int InitDLL(HMODULE module, intIInterfaceManagerClass* manager)
{
    appBindModule(L"ProbeModule", manager);
    manager->intRegisterInterface(kFirstProbe, &g_Probe, module);
    manager->intRegisterInterface(kSecondProbe, &g_Probe, module);

    const auto log = intAcquire<ProbeLog>();
    ++log->inits;
    log->binding = g_Binding;
    return 0;
}

MODULE_EXPORT void ExitDLL()
{
    const auto log = intAcquire<ProbeLog>();
    g_Binding.interfaceManager->intUnregisterInterface(kFirstProbe);
    g_Binding.interfaceManager->intUnregisterInterface(kSecondProbe);
    log->unboundWithWrongName = appUnbindModule(L"probemo");
    log->unbound = appUnbindModule(L"ProbeMo");
    ++log->exits;
}
