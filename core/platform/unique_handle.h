#pragma once

#include <memory>
#include <type_traits>

#include <windows.h>

/// Calls a Win32 release function as the deleter of a smart pointer.
template <auto Release>
struct ReleaseWith
{
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns a Win32 resource whose "none" is null, such as `UniqueResource<HDC, DeleteDC>`.
template <typename Handle, auto Release>
using UniqueResource = std::unique_ptr<std::remove_pointer_t<Handle>, ReleaseWith<Release>>;

using UniqueLibrary = UniqueResource<HMODULE, FreeLibrary>;

/// Owns a kernel handle. Both of Win32's failure values, null and INVALID_HANDLE_VALUE, give an empty one.
class UniqueHandle
{
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : m_Handle{handle == INVALID_HANDLE_VALUE ? nullptr : handle} {}

    HANDLE get() const { return m_Handle.get(); }
    explicit operator bool() const { return m_Handle != nullptr; }
    void reset() { m_Handle.reset(); }

private:
    UniqueResource<HANDLE, CloseHandle> m_Handle;
};

/// The export of that name as a pointer to a function of type `Function`; null when the library has none.
template <typename Function>
Function* findExport(HMODULE library, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
