#pragma once

#include "core/files/file_manager_interface.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

/// A file that is open for reading in the file manager, on the disk or in a catalog. It is empty when the name was not
/// found or the module is not bound, and must not outlive the binding.
class ManagedFile
{
public:
    explicit ManagedFile(const wchar_t* name, FileSource where = FileSource::Any);
    ~ManagedFile();
    ManagedFile(const ManagedFile&) = delete;
    ManagedFile& operator=(const ManagedFile&) = delete;

    explicit operator bool() const { return m_Handle != kNoFile; }
    int handle() const { return m_Handle; }

    /// The number of bytes read: fewer than asked for at the end of the file, 0 on failure.
    size_t read(std::span<std::byte> buffer);

private:
    fmgIFileManagerClass* m_Files;
    int m_Handle;
};

/// Every byte of a file. Nothing when it is not found, cannot be read to its end or does not fit in memory.
std::optional<std::vector<std::byte>> readWholeFile(const wchar_t* name, FileSource where = FileSource::Any);
