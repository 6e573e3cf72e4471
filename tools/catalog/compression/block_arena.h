#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <queue>
#include <span>
#include <vector>

/// Keeps every distinct block of a run, each after a 32-bit tag of the caller's. There are millions of them, so they
/// are known by 32-bit references rather than pointers.
class BlockArena
{
public:
    enum class Reference : uint32_t
    {
        None
    };

    Reference add(uint32_t tag, std::span<const std::byte> block);

    uint32_t tag(Reference reference) const { return *record(reference); }
    const std::byte* bytes(Reference reference) const
    {
        return reinterpret_cast<const std::byte*>(record(reference) + 1);
    }

private:
    static constexpr uint32_t kChunkWords = 0x400000 / sizeof(uint32_t);
    static constexpr size_t kChunksAhead = 3;
    using Chunk = std::unique_ptr<uint32_t[]>;

    void addChunk();

    // A reference is the record's place in words, counted from 1.
    const uint32_t* record(Reference reference) const
    {
        const uint32_t word = static_cast<uint32_t>(reference) - 1;
        return &m_Chunks[word / kChunkWords][word % kChunkWords];
    }

    std::vector<Chunk> m_Chunks;
    std::queue<std::future<Chunk>> m_NextChunks;
    uint32_t m_WordsLeft = 0;
};
