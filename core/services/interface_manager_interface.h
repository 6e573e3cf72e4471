#pragma once

#include <type_traits>

#include <windows.h>

using intUnloadCallback = void(HMODULE module);

/// Maps interface codes such as "FMG", compared with case, to the objects behind them and counts who holds them. It is
/// the only way from one module to another. Hold an interface with an `InterfaceRef`.
class intIInterfaceManagerClass
{
public:
    /// `owner` is the registering module, or null for the program itself. 0 when the code is taken.
    virtual int intRegisterInterface(const wchar_t* code, void* object, HMODULE owner) = 0;
    /// Removes the interface even while it is held.
    virtual int intUnregisterInterface(const wchar_t* code) = 0;
    /// Leaves `*object` alone when it fails, as it does for an interface whose module waits to be unloaded.
    virtual int intGetInterface(const wchar_t* code, void** object) = 0;
    /// Clears `*object`. The last release of a waiting module's interface unloads that module.
    virtual int intReleaseInterface(const wchar_t* code, void** object) = 0;
    /// 1 when none of the module's interfaces is held. Otherwise the first that is held can no longer be got, and its
    /// last release calls `callback`.
    virtual int intCanUnloadModule(HMODULE module, intUnloadCallback* callback) = 0;

protected:
    ~intIInterfaceManagerClass() = default;
};

/// Gets `Interface` under its own code into a typed pointer.
template <typename Interface>
int intGet(intIInterfaceManagerClass& manager, Interface*& pointer, const wchar_t* code = Interface::kCode)
{
    void* object = pointer;
    const int result = manager.intGetInterface(code, &object);
    pointer = static_cast<Interface*>(object);
    return result;
}

template <typename Interface>
int intRelease(intIInterfaceManagerClass& manager, Interface*& pointer, const wchar_t* code = Interface::kCode)
{
    void* object = pointer;
    const int result = manager.intReleaseInterface(code, &object);
    pointer = static_cast<Interface*>(object);
    return result;
}

/// Registers `object` as an `Interface`, which must be named: the pointer that holders get is of that type.
template <typename Interface>
int intRegister(intIInterfaceManagerClass& manager, std::type_identity_t<Interface>& object, HMODULE owner = nullptr)
{
    return manager.intRegisterInterface(Interface::kCode, &object, owner);
}
