// The tools load no modules, so they allocate from the run-time heap and never bind the memory manager.

#include "core/services/module_memory.h"

#include "core/builds/legacy/legacy.h"

#include <cstdlib>

void* memAllocBlockCrt(size_t size)
{
    return std::malloc(size);
}

void memFreeBlockCrt(void* block)
{
    std::free(block);
}

void* memAllocCrt(size_t size)
{
    return memAllocBlockCrt(size);
}

void* memNewCrt(size_t size)
{
    return memAllocBlockCrt(size);
}

void memBind(memIMemoryManagerClass*) {}
void memUnbind() {}
void memGetInterface() {}
void memReleaseInterface() {}
void memCallCompact() {}

void* memAllocBlock(size_t size)
{
    return memAllocBlockCrt(size);
}

void memFreeBlock(void* block)
{
    memFreeBlockCrt(block);
}

void* memNew(size_t size)
{
    return memNewCrt(size);
}

void memDelete(void* block)
{
    memFreeBlockCrt(block);
}
