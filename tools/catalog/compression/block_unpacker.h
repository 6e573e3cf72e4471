#pragma once

#include "tools/catalog/compression/block_arena.h"
#include "tools/catalog/compression/block_codes.h"

class BlockUnpacker
{
public:
    /// Whether `packed` fills `out` exactly.
    bool cmpDecompressBlock(std::span<std::byte> out, std::span<const std::byte> packed);

private:
    BlockArena::Reference find(uint32_t code) const;
    /// Refuses a code that a packer cannot have given at this point.
    bool cmpAddUnpackedBlock(uint32_t code, std::span<const std::byte> block);

    /// The tag of a block is its size.
    BlockArena m_Arena;
    /// The candidate codes, then the allocated ones in the order they are given out.
    std::vector<BlockArena::Reference> m_CodeMap;
    CodeAllocator m_Codes;
};
