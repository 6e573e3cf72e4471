/*
 * Runs one private Windows heap for the program and its modules. The heap is created and bound
 * before the interface manager starts, and registered with it afterwards. Freeing, compacting,
 * creating and destroying share a lock, while allocating does without.
 */
#include "core/services/memory_manager.h"

#include "core/services/debug_output.h"
#include "core/services/module_memory.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint64_t kMemoryToConsider = 128 * 1024 * 1024;

memMemoryManagerClass g_MemoryManager;

uint64_t physicalMemory()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    // The structure starts zeroed, so a failed query counts as no memory and `memCompact` then
    // tries no block.
    GlobalMemoryStatusEx(&status);
    return status.ullTotalPhys;
}

// `volatile` keeps the compiler from dropping the writes. `size` must not be 0, or `size - 1`
// would wrap around.
void touchEveryPage(volatile unsigned char* block, size_t size)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    for (size_t offset = 0; offset < size - 1; offset += system.dwPageSize)
        block[offset] = block[offset] + 1;
}

} // namespace

// Takes no lock: the heap serialises itself, and an allocation need not wait for a compaction.
void* memMemoryManagerClass::memAlloc(size_t size, int, int, const wchar_t*)
{
    // 5 becomes 6 and 6 stays. The largest `size_t` is odd and wraps to 0, which yields null like
    // a request for nothing.
    const size_t evenSize = size + size % 2;
    return evenSize > 0 && m_Heap ? HeapAlloc(m_Heap, 0, evenSize) : nullptr;
}

void memMemoryManagerClass::memFree(void* block)
{
    Lock lock{m_Lock};
    if (block && m_Heap)
        HeapFree(m_Heap, 0, block);
}

void memMemoryManagerClass::memSync(const wchar_t*)
{
    // Taking the lock is the whole job: it waits for whichever thread is inside one of the locked
    // operations.
    Lock lock{m_Lock};
}

void memMemoryManagerClass::memCompact()
{
    Lock lock{m_Lock};
    if (!m_Heap)
        return;
    HeapCompact(m_Heap, 0);
    // With 1 GB of memory the first try is 64 MB, half of the 128 MB limit, then 32 MB and so on
    // until a block fits.
    for (auto size = static_cast<size_t>(std::min(physicalMemory(), kMemoryToConsider) / 2); size > 0; size /= 2) {
        if (void* block = HeapAlloc(m_Heap, 0, size)) {
            touchEveryPage(static_cast<unsigned char*>(block), size);
            HeapFree(m_Heap, 0, block);
            return;
        }
    }
}

void memMemoryManagerClass::memCreateHeap()
{
    Lock lock{m_Lock};
    m_Heap = HeapCreate(0, 0, 0);
}

void memMemoryManagerClass::memDestroyHeap()
{
    Lock lock{m_Lock};
    if (m_Heap)
        HeapDestroy(m_Heap);
    // From here on `memAlloc` returns null and `memFree` does nothing.
    m_Heap = nullptr;
}

void memStartHeap()
{
    g_MemoryManager.memCreateHeap();
    memBind(&g_MemoryManager);
}

void memStopHeap()
{
    g_MemoryManager.memDestroyHeap();
    memUnbind();
}

void memRegister(intIInterfaceManagerClass& manager)
{
    intRegister<memIMemoryManagerClass>(manager, g_MemoryManager);
    dbgPrint(L"Memory Manager interface registered...");
}

void memUnregister(intIInterfaceManagerClass& manager)
{
    manager.intUnregisterInterface(memIMemoryManagerClass::kCode);
    dbgPrint(L"Memory Manager interface unregistered...");
}
