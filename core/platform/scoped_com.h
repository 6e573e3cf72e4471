#pragma once

#include <windows.h>

#include <objbase.h>

/// Has COM initialised on this thread for a scope.
class [[nodiscard]] ScopedCom
{
public:
    explicit ScopedCom(DWORD mode) : m_Initialized{SUCCEEDED(CoInitializeEx(nullptr, mode))} {}

    ~ScopedCom()
    {
        if (m_Initialized)
            CoUninitialize();
    }

    ScopedCom(const ScopedCom&) = delete;
    ScopedCom& operator=(const ScopedCom&) = delete;

private:
    bool m_Initialized;
};
