#pragma once

#include "core/files/file_manager_interface.h"
#include "core/services/binding.h"

#include <climits>
#include <span>
#include <type_traits>

// Fixed-layout records, moved as they are through a handle of the file manager. False unless every byte was moved.

template <typename Record>
bool fileReadRecords(std::span<Record> records, int handle)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    if (!g_Binding.files || records.size_bytes() > INT_MAX)
        return false;
    const auto size = static_cast<int>(records.size_bytes());
    return g_Binding.files->fmgRead(handle, records.data(), size) == size;
}

template <typename Record>
bool fileReadRecord(Record& record, int handle)
{
    return fileReadRecords(std::span<Record>{&record, 1}, handle);
}

template <typename Record>
bool fileWriteRecord(const Record& record, int handle)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    constexpr int kSize = sizeof record;
    return g_Binding.files && g_Binding.files->fmgWrite(handle, &record, kSize) == kSize;
}
