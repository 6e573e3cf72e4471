#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

// Memory that another module may free or grow. In the game's build it comes from the memory manager while the module is
// bound, and must be given back before the module unbinds; in the tools' builds it comes from the run-time heap. What
// stays inside one module can use the standard containers as they are.

class memIMemoryManagerClass;

void memBind(memIMemoryManagerClass* manager);
void memUnbind();
void memGetInterface();
void memReleaseInterface();
void memCallCompact();

/// A raw buffer; null when memory is short or the module is not bound.
void* memAllocBlock(size_t size);
void memFreeBlock(void* block);

/// These work while the module is not bound too, and each block goes back to the heap that gave it.
void* memNew(size_t size);
void memDelete(void* block);

inline void* memNewArray(size_t size)
{
    return memNew(size);
}

inline void memDeleteArray(void* block)
{
    memDelete(block);
}

/// Base of the classes whose objects live in the module's memory. Their `new` gives null when memory is short.
struct memObject
{
    static void* operator new(size_t size) noexcept { return memNew(size); }
    static void operator delete(void* block) noexcept { memDelete(block); }
};

struct memArrayDeleter
{
    void operator()(void* block) const { memDeleteArray(block); }
};

template <typename Element>
using memArray = std::unique_ptr<Element[], memArrayDeleter>;

/// `count` zeroed elements; null when memory is short.
template <typename Element>
memArray<Element> memMakeArray(size_t count)
{
    static_assert(std::is_trivially_destructible_v<Element>);
    if (count > PTRDIFF_MAX / sizeof(Element))
        return nullptr;
    memArray<Element> elements{static_cast<Element*>(memNewArray(count * sizeof(Element)))};
    if (elements)
        std::uninitialized_value_construct_n(elements.get(), count);
    return elements;
}
