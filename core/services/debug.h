#pragma once

#include "core/platform/critical_section.h"
#include "core/platform/unique_handle.h"
#include "core/services/debug_interface.h"
#include "core/services/interface_manager_interface.h"

class dbgDebugClass final : public dbgIDebugClass
{
public:
    void dbgReserved0() override {}
    void dbgReserved1(int, int, int, int) override {}
    void dbgReserved2(int, int, int) override {}
    void dbgSetOutputLevel(int level) override;
    void dbgReserved4(int) override {}

    /// Back to the start state. No file of that name is opened: the suite ships silent.
    void dbgReset(const wchar_t* fileName);
    void dbgClose();

private:
    static constexpr int kDefaultLevel = 4;

    UniqueHandle m_File;
    int m_OutputLevel = kDefaultLevel;
    CriticalSection m_Lock;
};

/// The service runs before the interface manager and outlives it, so the program binds to it directly.
void dbgStart();
void dbgStop();

void dbgRegister(intIInterfaceManagerClass& manager);
void dbgUnregister(intIInterfaceManagerClass& manager);
