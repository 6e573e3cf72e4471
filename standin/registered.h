#pragma once

#include "core/services/interface_ref.h"

namespace standin {

/// A stand-in that is registered under its interface's code while it lives: `Registered<Terrain> terrain`. The module
/// must be bound all that time. A stand-in names the interface it implements as `Interface`.
template <typename Standin>
class Registered final : public Standin
{
public:
    /// `owner` is the registering module, or null in a program; the other arguments are the stand-in's.
    template <typename... Arguments>
    explicit Registered(HMODULE owner = nullptr, Arguments&&... arguments)
        : Standin{std::forward<Arguments>(arguments)...},
          m_Registered{intRegister<typename Standin::Interface>(*appGetInterfaceManager(), *this, owner) != 0}
    {}

    ~Registered() { unregister(); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    /// Leaves the code free, as if the engine module were missing.
    void unregister()
    {
        if (std::exchange(m_Registered, false))
            appGetInterfaceManager()->intUnregisterInterface(Standin::kCode);
    }

private:
    bool m_Registered;
};

} // namespace standin
