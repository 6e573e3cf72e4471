#pragma once

#include "core/files/file_types.h"

#include <cstddef>
#include <span>
#include <utility>

/// What a path's file is called in its folder. Unlike `pathFindFileName` it takes a slash and a drive's colon for
/// separators too, as Windows does, so the result cannot lead into another folder.
const wchar_t* nameOnDisk(const wchar_t* path);

/// Owns a binary file descriptor of this module's run-time library. It is empty when the file could not be opened.
class DiskFile
{
public:
    /// Nobody may write to the file while it is open.
    static DiskFile open(const wchar_t* path);
    /// Creates or truncates a file to write to. Nobody else may open it meanwhile.
    static DiskFile create(const wchar_t* path);

    DiskFile() = default;
    DiskFile(DiskFile&& other) noexcept
        : m_Descriptor{std::exchange(other.m_Descriptor, kNoFile)}, m_Position{other.m_Position}
    {}
    DiskFile& operator=(DiskFile&&) = delete;
    ~DiskFile();

    explicit operator bool() const { return m_Descriptor != kNoFile; }
    int descriptor() const { return m_Descriptor; }

    // Each gives -1 on failure.
    int64_t size() const;
    int read(std::span<std::byte> buffer);
    int write(std::span<const std::byte> bytes);
    int seek(int offset, SeekOrigin origin);
    /// Spends a seek only when the last read ended somewhere else.
    int readAt(int64_t position, std::span<std::byte> buffer);

    bool readAllAt(int64_t position, std::span<std::byte> buffer)
    {
        return std::cmp_equal(readAt(position, buffer), buffer.size());
    }

private:
    explicit DiskFile(int descriptor) : m_Descriptor{descriptor} {}
    int advance(int transferred);

    int m_Descriptor = kNoFile;
    /// Negative after a failure, when it is not known.
    int64_t m_Position = 0;
};
