#pragma once

// The interface layouts of the game program and its modules.

#include "core/services/shell_interface.h"

namespace core_build {

inline constexpr bool kHasFileTell = true;
inline constexpr bool kHasDeleteFiles = true;

} // namespace core_build
