#pragma once

#include "core/services/binding.h"
#include "standin/journal.h"

#include <optional>

namespace standin {

/// Binds a library to the core services and sends its journal to the trace file, starting with "load" and the
/// library's file name and ending with "free" and that name.
class LibraryBinding
{
public:
    LibraryBinding(HMODULE module, intIInterfaceManagerClass* manager);
    ~LibraryBinding();
    LibraryBinding(const LibraryBinding&) = delete;
    LibraryBinding& operator=(const LibraryBinding&) = delete;

private:
    std::wstring m_FileName;
};

/// `Contents` is made from the module's handle, and lives while the library is bound.
template <typename Contents>
class Library
{
public:
    int init(HMODULE module, intIInterfaceManagerClass* manager)
    {
        return shielded(false, [&] {
            m_Binding.emplace(module, manager);
            m_Contents.emplace(module);
            return true;
        });
    }

    void exit()
    {
        m_Contents.reset();
        m_Binding.reset();
    }

private:
    std::optional<LibraryBinding> m_Binding;
    std::optional<Contents> m_Contents;
};

} // namespace standin

/// Defines a library's two exports.
#define STANDIN_LIBRARY(Contents)                                                                                      \
    static standin::Library<Contents> g_Library;                                                                       \
    MODULE_EXPORT int InitDLL(HMODULE module, intIInterfaceManagerClass* manager)                                      \
    {                                                                                                                  \
        return g_Library.init(module, manager);                                                                        \
    }                                                                                                                  \
    MODULE_EXPORT void ExitDLL()                                                                                       \
    {                                                                                                                  \
        g_Library.exit();                                                                                              \
    }
