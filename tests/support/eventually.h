#pragma once

#include <windows.h>

/// Polls until `condition` holds. The limit is long enough for a loaded machine, and only a failing test waits it out.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition, ULONGLONG limitMilliseconds = 20'000)
{
    const ULONGLONG deadline = GetTickCount64() + limitMilliseconds;
    while (!condition()) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(2);
    }
    return true;
}
