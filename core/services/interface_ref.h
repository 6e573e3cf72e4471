#pragma once

#include "core/services/interface_manager_interface.h"

#include <utility>

/// The interface manager that this module is bound to; null while it is unbound.
intIInterfaceManagerClass* appGetInterfaceManager();

/// Holds a reference to a registered interface. It is empty when the interface could not be got.
template <typename Interface>
class InterfaceRef
{
public:
    InterfaceRef() = default;

    /// `code` must outlive the reference.
    explicit InterfaceRef(const wchar_t* code, intIInterfaceManagerClass* manager = appGetInterfaceManager())
        : m_Manager{manager}, m_Code{code}
    {
        if (m_Manager)
            intGet(*m_Manager, m_Object, m_Code);
    }

    InterfaceRef(InterfaceRef&& other) noexcept { *this = std::move(other); }

    InterfaceRef& operator=(InterfaceRef&& other) noexcept
    {
        Interface* object = std::exchange(other.m_Object, nullptr);
        reset();
        m_Manager = other.m_Manager;
        m_Code = other.m_Code;
        m_Object = object;
        return *this;
    }

    ~InterfaceRef() { reset(); }

    void reset()
    {
        if (Interface* object = std::exchange(m_Object, nullptr))
            intRelease(*m_Manager, object, m_Code);
    }

    Interface* get() const { return m_Object; }
    Interface* operator->() const { return m_Object; }
    Interface& operator*() const { return *m_Object; }
    explicit operator bool() const { return m_Object != nullptr; }

private:
    intIInterfaceManagerClass* m_Manager = nullptr;
    const wchar_t* m_Code = nullptr;
    Interface* m_Object = nullptr;
};

/// Gets an interface under its own code: `if (const auto terrain = intAcquire<terITerrainEngineClass>())`.
template <typename Interface>
InterfaceRef<Interface> intAcquire()
{
    return InterfaceRef<Interface>{Interface::kCode};
}
