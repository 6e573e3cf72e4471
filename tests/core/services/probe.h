#pragma once

#include "core/services/binding.h"

/// What the test registers to hear from the probe module.
struct ProbeLog
{
    static constexpr const wchar_t* kCode = L"LOG";

    int inits = 0;
    int exits = 0;
    int unboundWithWrongName = -1;
    int unbound = -1;
    appModuleBinding binding;
};

/// The probe module registers one of these under each of the two codes.
struct Probe
{
};
inline constexpr wchar_t kFirstProbe[] = L"ONE";
inline constexpr wchar_t kSecondProbe[] = L"TWO";
