#pragma once

#include "core/files/disk_file.h"
#include "core/platform/byte_reader.h"

#include <array>
#include <vector>

/// Reads an untrusted file from front to back without holding it in memory. As with a `ByteReader`, a read past the
/// end gives zeros and fails the reader for good.
class RecordReader
{
public:
    explicit RecordReader(const wchar_t* path);

    bool ok() const { return m_Ok; }
    /// Whether every byte has been read, and no more.
    bool atEnd() const { return m_Ok && remaining() == 0; }

    bool read(std::span<std::byte> out);

    template <typename Value>
    Value read()
    {
        std::array<std::byte, sizeof(Value)> bytes;
        return read(bytes) ? ByteReader{bytes}.read<Value>() : Value{};
    }

    /// An int32 length and that many bytes.
    std::vector<std::byte> readCounted();

private:
    int64_t remaining() const { return m_Size - m_Position + static_cast<int64_t>(m_Ahead.size()); }
    bool fetch(std::span<std::byte> out);

    DiskFile m_File;
    int64_t m_Size;
    int64_t m_Position = 0;
    bool m_Ok;
    std::array<std::byte, 4096> m_Buffer;
    /// The part of the buffer that has been fetched and not yet read.
    std::span<std::byte> m_Ahead;
};
