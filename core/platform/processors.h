/*
 * Asks Windows at each call how many logical processors there are.
 */
#pragma once

#include <windows.h>

inline int processorCount()
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return static_cast<int>(system.dwNumberOfProcessors);
}
