#pragma once

#include <array>
#include <cstdint>

#include <windows.h>

/// A fixed value that the game program offers to every module.
using appSharedValue = std::array<uint32_t, 4>;

/// Sees a window message before the window procedure does. It must not add or remove callbacks.
using appMessageCallback = LRESULT(UINT message, WPARAM first, LPARAM second);
