#pragma once

#include "standin/graphics/picture.h"

#include <optional>

#include <windows.h>

namespace standin {

/// What the window's client area shows now, whoever drew it. Every pixel is opaque.
std::optional<Picture> captureWindow(HWND window);

} // namespace standin
