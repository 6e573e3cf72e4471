#pragma once

#include "core/files/file_manager_interface.h"

#include <cstddef>
#include <span>

/// A disk file that the file manager has created, or emptied, for writing. It is empty when that failed or the module
/// is not bound, and must not outlive the binding. What a player would miss is written with a `ReplacementFile`
/// instead.
class CreatedFile
{
public:
    explicit CreatedFile(const wchar_t* name);
    ~CreatedFile();
    CreatedFile(const CreatedFile&) = delete;
    CreatedFile& operator=(const CreatedFile&) = delete;

    explicit operator bool() const { return m_Handle != kNoFile; }

    /// Whether every byte was written.
    bool write(std::span<const std::byte> bytes);

private:
    fmgIFileManagerClass* m_Files;
    int m_Handle;
};
