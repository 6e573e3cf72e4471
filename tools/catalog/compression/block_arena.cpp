#include "tools/catalog/compression/block_arena.h"

#include <cstring>

BlockArena::Reference BlockArena::add(uint32_t tag, std::span<const std::byte> block)
{
    const auto words = static_cast<uint32_t>(1 + (block.size() + sizeof(uint32_t) - 1) / sizeof(uint32_t));
    if (words > m_WordsLeft) {
        m_Chunks.push_back(std::make_unique_for_overwrite<uint32_t[]>(kChunkWords));
        m_WordsLeft = kChunkWords;
    }
    uint32_t* record = &m_Chunks.back()[kChunkWords - m_WordsLeft];
    *record = tag;
    std::memcpy(record + 1, block.data(), block.size());

    const Reference reference{static_cast<uint32_t>(m_Chunks.size()) * kChunkWords - m_WordsLeft + 1};
    m_WordsLeft -= words;
    return reference;
}
