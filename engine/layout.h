#pragma once

#include <cstddef>

/// Capacity of a path or long text inside an engine record, terminator included.
inline constexpr int kRecordTextLength = 260;

/// Capacity of a short name inside an engine record, terminator included.
inline constexpr int kRecordNameLength = 64;

/// Records hold real pointers, so whatever lies at or behind one has its fixed place in the 32-bit build only.
inline constexpr bool kPointersAre32Bit = sizeof(void*) == 4;

#define ENGINE_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))
#define ENGINE_OFFSET_32(Record, field, offset) static_assert(!kPointersAre32Bit || offsetof(Record, field) == (offset))
