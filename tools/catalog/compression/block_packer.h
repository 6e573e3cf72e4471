#pragma once

#include "tools/catalog/compression/block_arena.h"
#include "tools/catalog/compression/block_codes.h"

#include <bitset>
#include <map>
#include <string>

/// The blocks of one extension and size that a run has seen, as an open hash table over the arena.
class cmpBlockDictionary
{
public:
    struct Slot
    {
        uint32_t hash = 0;
        BlockArena::Reference block = BlockArena::Reference::None;
    };

    /// Makes room for `count` more blocks; nothing else moves the slots.
    void reserve(size_t count);
    void prefetch(uint32_t hash) const { __builtin_prefetch(&m_Slots[hash >> m_Shift]); }

    /// The block's slot, or else the empty one where it belongs.
    Slot& cmpFindBlock(uint32_t hash, std::span<const std::byte> block, const BlockArena& arena);
    void fill(Slot& empty, Slot content);

private:
    std::vector<Slot> m_Slots;
    size_t m_Count = 0;
    /// A block's first slot is given by the top bits of its hash.
    int m_Shift = 0;
};

class BlockPacker
{
public:
    /// The packed size. `out` has room for the entry and a code for each block.
    size_t cmpCompressBlock(const wchar_t* extension, std::span<std::byte> out, std::span<const std::byte> entry);

private:
    cmpBlockDictionary& cmpSelectDictionary(const wchar_t* extension, size_t blockSize);
    size_t packBlocks(const wchar_t* extension, size_t blockSize, std::span<std::byte> out,
                      std::span<const std::byte> blocks);
    BlockArena::Reference cmpAddBlock(std::span<const std::byte> block);
    /// Whether the candidate was still free.
    bool cmpMarkCodeUsed(uint32_t candidate);

    std::map<std::pair<size_t, std::wstring>, cmpBlockDictionary> m_Dictionaries;
    /// The tag of a block is its code.
    BlockArena m_Arena;
    std::bitset<kCandidateCodes> m_UsedCandidates;
    CodeAllocator m_Codes;
    std::vector<uint32_t> m_Hashes;
};
