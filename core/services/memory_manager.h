#pragma once

#include "core/platform/critical_section.h"
#include "core/services/interface_manager_interface.h"
#include "core/services/memory_manager_interface.h"

class memMemoryManagerClass final : public memIMemoryManagerClass
{
public:
    void* memAlloc(size_t size, int, int, const wchar_t* moduleName) override;
    void memFree(void* block) override;
    void memSync(const wchar_t* moduleName) override;
    void memCompact() override;
    void memReserved4(int) override {}

    void memCreateHeap();
    /// Blocks that are still allocated go with the heap.
    void memDestroyHeap();

private:
    HANDLE m_Heap = nullptr;
    CriticalSection m_Lock;
};

/// The heap exists before the interface manager and outlives it, so the program binds to it directly.
void memStartHeap();
void memStopHeap();

void memRegister(intIInterfaceManagerClass& manager);
void memUnregister(intIInterfaceManagerClass& manager);
