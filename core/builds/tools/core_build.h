#pragma once

// The interface layouts of the catalog tools.

#include "core/services/shell_interface.h"

namespace core_build {

inline constexpr bool kHasFileTell = true;
inline constexpr bool kHasDeleteFiles = false;

} // namespace core_build
