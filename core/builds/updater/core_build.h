#pragma once

// The interface layouts of the updater.

#include "core/builds/updater/shell_interface.h"

namespace core_build {

inline constexpr bool kHasFileTell = false;
inline constexpr bool kHasDeleteFiles = false;

} // namespace core_build
