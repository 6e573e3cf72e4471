#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

/// Reads little-endian values from bytes that cannot be trusted. A read past the end gives zeros or an empty span and
/// fails the reader for good, so a whole record can be read first and `ok` asked once.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::byte> bytes) : m_Bytes{bytes} {}

    bool ok() const { return m_Ok; }
    size_t position() const { return m_Position; }
    size_t remaining() const { return m_Bytes.size() - m_Position; }

    /// Whether `count` records of `recordSize` bytes are left. Ask before allocating for a count from a file.
    bool holds(int64_t count, size_t recordSize) const
    {
        return count >= 0 && static_cast<uint64_t>(count) <= remaining() / recordSize;
    }

    /// The next `size` bytes, without copying them.
    std::span<const std::byte> take(int64_t size)
    {
        if (!holds(size, 1)) {
            fail();
            return {};
        }
        const auto taken = m_Bytes.subspan(m_Position, static_cast<size_t>(size));
        m_Position += taken.size();
        return taken;
    }

    template <typename Value>
    Value read()
    {
        static_assert(std::is_trivially_copyable_v<Value>);
        Value value{};
        if (const auto bytes = take(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }

    void skip(int64_t size) { take(size); }

    void seek(int64_t position)
    {
        if (m_Ok)
            m_Position = 0;
        skip(position);
    }

    /// For the caller that finds a value it cannot accept.
    void fail()
    {
        m_Ok = false;
        m_Position = m_Bytes.size();
    }

private:
    std::span<const std::byte> m_Bytes;
    size_t m_Position = 0;
    bool m_Ok = true;
};

/// The bytes of a fixed-layout value, to write it out.
template <typename Value>
std::span<const std::byte> bytesOf(const Value& value)
{
    static_assert(std::is_trivially_copyable_v<Value>);
    return std::as_bytes(std::span{&value, 1});
}
