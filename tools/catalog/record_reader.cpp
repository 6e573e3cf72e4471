#include "tools/catalog/record_reader.h"

#include <algorithm>

RecordReader::RecordReader(const wchar_t* path) : m_File{DiskFile::open(path)}, m_Size{m_File.size()}, m_Ok{m_Size >= 0}
{}

bool RecordReader::read(std::span<std::byte> out)
{
    m_Ok = m_Ok && std::cmp_less_equal(out.size(), remaining());
    while (m_Ok && !out.empty()) {
        if (m_Ahead.empty()) {
            if (out.size() >= m_Buffer.size())
                return fetch(out);
            m_Ahead = std::span{m_Buffer}.first(static_cast<size_t>(std::min<int64_t>(m_Buffer.size(), remaining())));
            fetch(m_Ahead);
        }
        const size_t size = std::min(out.size(), m_Ahead.size());
        std::memcpy(out.data(), m_Ahead.data(), size);
        out = out.subspan(size);
        m_Ahead = m_Ahead.subspan(size);
    }
    return m_Ok;
}

std::vector<std::byte> RecordReader::readCounted()
{
    const auto length = read<int32_t>();
    m_Ok = m_Ok && length >= 0 && length <= remaining();
    std::vector<std::byte> bytes(m_Ok ? length : 0);
    read(bytes);
    return bytes;
}

bool RecordReader::fetch(std::span<std::byte> out)
{
    m_Ok = m_File.readAllAt(m_Position, out);
    m_Position += out.size();
    return m_Ok;
}
