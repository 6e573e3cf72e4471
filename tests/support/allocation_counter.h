#pragma once

#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

/// Counts the blocks that a loaded module takes while this lives: from its C++ run time, or from this program's memory
/// manager. There can be one at a time.
///
/// A module brings its own `operator new`, so replacing the program's would show nothing. Both kinds of block come
/// through an import in the end, and that is where they are counted.
class AllocationCounter
{
public:
    explicit AllocationCounter(HMODULE module)
    {
        m_Redirections.reserve(4);
        if (!redirect(module, "malloc", countMalloc) ||
            !redirect(GetModuleHandleW(nullptr), "HeapAlloc", countHeapAlloc))
            throw std::runtime_error{"The allocations cannot be counted"};
        g_HeapAlloc = reinterpret_cast<decltype(g_HeapAlloc)>(m_Redirections.back().second);
        redirect(module, "calloc", countCalloc);
        redirect(module, "realloc", countRealloc);
        g_Count = 0;
    }

    ~AllocationCounter()
    {
        for (const auto& [slot, function] : m_Redirections)
            exchangeImport(slot, function);
    }

    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int count() const { return g_Count; }

private:
    static void* counted(void* block)
    {
        ++g_Count;
        return block;
    }

    static void* countMalloc(size_t size) { return counted(std::malloc(size)); }
    static void* countCalloc(size_t count, size_t size) { return counted(std::calloc(count, size)); }
    static void* countRealloc(void* block, size_t size) { return counted(std::realloc(block, size)); }
    static void* WINAPI countHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size)
    {
        return counted(g_HeapAlloc(heap, flags, size));
    }

    static ULONG_PTR exchangeImport(ULONG_PTR* slot, ULONG_PTR function)
    {
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        std::swap(*slot, function);
        VirtualProtect(slot, sizeof *slot, protection, &protection);
        return function;
    }

    /// False when the module does not import the function.
    template <typename Function>
    bool redirect(HMODULE module, std::string_view name, Function* replacement)
    {
        auto* base = reinterpret_cast<char*>(module);
        const auto* headers =
            reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

        for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
            auto* slot = reinterpret_cast<ULONG_PTR*>(base + library->FirstThunk);
            for (auto* entry = reinterpret_cast<ULONG_PTR*>(base + library->OriginalFirstThunk); *entry;
                 ++entry, ++slot) {
                if (IMAGE_SNAP_BY_ORDINAL(*entry) || name != base + *entry + offsetof(IMAGE_IMPORT_BY_NAME, Name))
                    continue;
                m_Redirections.emplace_back(slot, exchangeImport(slot, reinterpret_cast<ULONG_PTR>(replacement)));
                return true;
            }
        }
        return false;
    }

    static inline int g_Count = 0;
    /// What the program's import led to.
    static inline decltype(&HeapAlloc) g_HeapAlloc = nullptr;

    std::vector<std::pair<ULONG_PTR*, ULONG_PTR>> m_Redirections;
};
