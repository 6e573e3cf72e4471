#include "tools/catalog/compression/block_arena.h"

#include <algorithm>
#include <cstring>

BlockArena::Reference BlockArena::add(uint32_t tag, std::span<const std::byte> block)
{
    const auto words = static_cast<uint32_t>(1 + (block.size() + sizeof(uint32_t) - 1) / sizeof(uint32_t));
    if (words > m_WordsLeft)
        addChunk();
    uint32_t* record = &m_Chunks.back()[kChunkWords - m_WordsLeft];
    *record = tag;
    std::memcpy(record + 1, block.data(), block.size());

    const Reference reference{static_cast<uint32_t>(m_Chunks.size()) * kChunkWords - m_WordsLeft + 1};
    m_WordsLeft -= words;
    return reference;
}

// The first touch of a page costs more than filling it, so other threads clear the next chunks while this one is used.
void BlockArena::addChunk()
{
    while (m_NextChunks.size() <= std::min(m_Chunks.size(), kChunksAhead))
        m_NextChunks.push(std::async([] { return std::make_unique<uint32_t[]>(kChunkWords); }));
    std::future<Chunk> next = std::move(m_NextChunks.front());
    m_NextChunks.pop();
    m_Chunks.push_back(next.get());
    m_WordsLeft = kChunkWords;
}
