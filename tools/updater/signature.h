#pragma once

#include "core/platform/unique_handle.h"

#include <cstdint>

/// Opens a file that is `size` bytes long and carries a valid Authenticode signature of the maker; any other gives an
/// empty handle. While the handle is open the file can be run, but not changed, renamed or deleted.
UniqueHandle updHoldGenuineProgram(const wchar_t* path, int64_t size);
