#pragma once

#include <cstddef>

/// The one heap that all modules share. Modules use it through module_memory.h.
class memIMemoryManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"MEM";

    /// A block of `size` bytes, rounded up to an even number; null for 0 and when the heap cannot supply it.
    virtual void* memAlloc(size_t size, int, int, const wchar_t* moduleName) = 0;
    virtual void memFree(void* block) = 0;
    /// Returns once a free or a compaction on another thread has ended.
    virtual void memSync(const wchar_t* moduleName) = 0;
    /// Compacts the heap and commits its pages ahead of a flight.
    virtual void memCompact() = 0;
    virtual void memReserved4(int) = 0;

protected:
    ~memIMemoryManagerClass() = default;
};
