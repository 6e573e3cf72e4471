/*
 * Keeps the program's single debug service, which holds an output level and a file handle under
 * one lock. The program is bound to it directly at the start, and it is entered in the interface
 * manager later, once there is one.
 */
#include "core/services/debug.h"

#include "core/services/debug_output.h"

namespace {

constexpr int kProgressLevel = 1;

dbgDebugClass g_Debug;

} // namespace

void dbgDebugClass::dbgSetOutputLevel(int level)
{
    Lock lock{m_Lock};
    m_OutputLevel = level;
}

void dbgDebugClass::dbgReset(const wchar_t*)
{
    // Both calls take the lock themselves, one after the other, so none is held here.
    dbgSetOutputLevel(kDefaultLevel);
    dbgClose();
}

void dbgDebugClass::dbgClose()
{
    Lock lock{m_Lock};
    m_File.reset();
}

void dbgStart()
{
    g_Debug.dbgReset(L"debug.out");
    dbgBind(&g_Debug);
    dbgPrintLevel(kProgressLevel, L"Debug System initialized...");
}

void dbgStop()
{
    dbgPrintLevel(kProgressLevel, L"Debug System deinitialized...");
    g_Debug.dbgClose();
    dbgUnbind();
}

void dbgRegister(intIInterfaceManagerClass& manager)
{
    intRegister<dbgIDebugClass>(manager, g_Debug);
    dbgPrintLevel(kProgressLevel, L"Debug System interface registered...");
}

void dbgUnregister(intIInterfaceManagerClass& manager)
{
    manager.intUnregisterInterface(dbgIDebugClass::kCode);
    dbgPrintLevel(kProgressLevel, L"Debug System interface unregistered...");
}
