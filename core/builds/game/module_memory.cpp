#include "core/services/module_memory.h"

#include "core/platform/shielded.h"
#include "core/services/binding.h"
#include "core/services/memory_manager_interface.h"

#include <atomic>
#include <cstdlib>
#include <unordered_set>

namespace {

/// The blocks that `memNew` took from the run-time heap while the module was unbound, which the private heap must never
/// be handed. Normally there are none. It has no constructor or destructor to run, so static objects may allocate.
class RuntimeHeapBlocks
{
public:
    void* allocate(size_t size)
    {
        void* block = std::malloc(size);
        if (block && !remember(block)) {
            std::free(block);
            return nullptr;
        }
        return block;
    }

    /// False when the block is not one of these.
    bool free(void* block)
    {
        if (!m_Blocks || !forget(block))
            return false;
        std::free(block);
        return true;
    }

private:
    using Set = std::unordered_set<void*>;

    bool remember(void* block)
    {
        AcquireSRWLockExclusive(&m_Lock);
        const bool remembered = shielded(false, [&] {
            if (!m_Blocks)
                m_Blocks = new Set;
            m_Blocks.load()->insert(block);
            return true;
        });
        ReleaseSRWLockExclusive(&m_Lock);
        return remembered;
    }

    bool forget(void* block)
    {
        AcquireSRWLockExclusive(&m_Lock);
        const bool known = m_Blocks && m_Blocks.load()->erase(block) > 0;
        if (known && m_Blocks.load()->empty())
            delete m_Blocks.exchange(nullptr);
        ReleaseSRWLockExclusive(&m_Lock);
        return known;
    }

    SRWLOCK m_Lock = SRWLOCK_INIT;
    std::atomic<Set*> m_Blocks = nullptr;
};

constinit RuntimeHeapBlocks g_RuntimeHeapBlocks;
constinit memIMemoryManagerClass* g_Memory = nullptr;

} // namespace

void memBind(memIMemoryManagerClass* manager)
{
    g_Memory = manager;
}

void memUnbind()
{
    g_Memory = nullptr;
}

void memGetInterface()
{
    intGet(*g_Binding.interfaceManager, g_Memory);
}

void memReleaseInterface()
{
    if (g_Memory)
        g_Memory->memSync(g_Binding.name);
    intRelease(*g_Binding.interfaceManager, g_Memory);
    memUnbind();
}

void memCallCompact()
{
    if (g_Memory)
        g_Memory->memCompact();
}

void* memAllocBlock(size_t size)
{
    return g_Memory ? g_Memory->memAlloc(size, 0, 0, g_Binding.name) : nullptr;
}

// Once the module is unbound the heap may be gone, and its blocks with it.
void memFreeBlock(void* block)
{
    if (!g_RuntimeHeapBlocks.free(block) && g_Memory)
        g_Memory->memFree(block);
}

void* memNew(size_t size)
{
    return g_Memory ? memAllocBlock(size) : g_RuntimeHeapBlocks.allocate(size);
}

void memDelete(void* block)
{
    memFreeBlock(block);
}
