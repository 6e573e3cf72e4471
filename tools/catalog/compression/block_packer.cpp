/*
 * Packs entries by the block method, replacing repeated blocks with their codes. An entry is cut
 * into whole blocks and a remainder; each block is hashed and looked up in the dictionary for its
 * size and extension, and a new one is added to the arena with a fresh code. Dictionaries, arena
 * and codes live on from entry to entry, so a block seen in an earlier entry costs just its code.
 * The code allocator and the arena serve all the dictionaries, so equal blocks in two dictionaries
 * get separate codes.
 */
#include "tools/catalog/compression/block_packer.h"

#include "core/text/strings.h"

#include <bit>
#include <cstring>
#include <utility>

namespace {

// The table is far larger than the processor's caches, so slots are asked for this many blocks ahead.
constexpr size_t kPrefetchDistance = 16;

uint32_t hashOf(std::span<const std::byte> block)
{
    // Eight bytes are mixed at a time and the tail byte by byte, so a block of 20 bytes takes two
    // words, four bytes and the closing zero. The hash only guides the lookup; the bytes
    // themselves decide whether blocks are equal.
    uint64_t hash = 0;
    const auto mix = [&hash](uint64_t word) { hash = (std::rotl(hash, 29) ^ word) * 0x9E3779B97F4A7C15; };
    for (uint64_t word; block.size() >= sizeof word; block = block.subspan(sizeof word)) {
        std::memcpy(&word, block.data(), sizeof word);
        mix(word);
    }
    for (const std::byte byte : block)
        mix(std::to_integer<uint64_t>(byte));
    mix(0);
    // Multiplication carries differences upwards, so the upper half is the better mixed one.
    return static_cast<uint32_t>(hash >> 32);
}

} // namespace

void cmpBlockDictionary::reserve(size_t count)
{
    // At most about three quarters of the slots get filled: 95 blocks need 127 and get 128 slots,
    // while 96 need 129 and get 256. The empty slots that remain are what ends the search in
    // cmpFindBlock.
    const size_t needed = (m_Count + count) * 4 / 3 + 1;
    if (needed <= m_Slots.size())
        return;
    const std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(std::bit_ceil(needed)));
    // The top bits of the hash choose the slot: 256 slots give a shift of 24, which leaves 0 to
    // 255.
    m_Shift = 32 - std::countr_zero(m_Slots.size());
    for (const Slot& slot : old) {
        if (slot.block == BlockArena::Reference::None)
            continue;
        // The kept hash is enough to place a block again. No bytes are compared, since the blocks
        // in the table are already distinct.
        size_t place = slot.hash >> m_Shift;
        while (m_Slots[place].block != BlockArena::Reference::None)
            place = (place + 1) & (m_Slots.size() - 1);
        m_Slots[place] = slot;
    }
}

cmpBlockDictionary::Slot& cmpBlockDictionary::cmpFindBlock(uint32_t hash, std::span<const std::byte> block,
                                                           const BlockArena& arena)
{
    for (size_t place = hash >> m_Shift;; place = (place + 1) & (m_Slots.size() - 1)) {
        Slot& slot = m_Slots[place];
        // The arena keeps no lengths. Comparing block.size() bytes works because a dictionary
        // holds blocks of one size only.
        if (slot.block == BlockArena::Reference::None ||
            (slot.hash == hash && std::memcmp(arena.bytes(slot.block), block.data(), block.size()) == 0))
            return slot;
    }
}

void cmpBlockDictionary::fill(Slot& empty, Slot content)
{
    empty = content;
    ++m_Count;
}

size_t BlockPacker::cmpCompressBlock(const wchar_t* extension, std::span<std::byte> out,
                                     std::span<const std::byte> entry)
{
    const size_t blockSize = cmpBlockSize(entry.size());
    // An entry of 300 bytes has blocks of 128, so 256 bytes go out as two blocks and the last 44
    // as a single block, looked up among blocks of 44 bytes.
    const size_t remainder = entry.size() % blockSize;
    size_t size = packBlocks(extension, blockSize, out, entry.first(entry.size() - remainder));
    size += packBlocks(extension, remainder, out.subspan(size), entry.last(remainder));
    return size;
}

cmpBlockDictionary& BlockPacker::cmpSelectDictionary(const wchar_t* extension, size_t blockSize)
{
    std::wstring upperCase{extension};
    // Extensions that differ only in case share a dictionary.
    strToUpper(upperCase.data());
    return m_Dictionaries[{blockSize, std::move(upperCase)}];
}

size_t BlockPacker::packBlocks(const wchar_t* extension, size_t blockSize, std::span<std::byte> out,
                               std::span<const std::byte> blocks)
{
    // This also covers a remainder of 0, where the block size is 0 and the division below would
    // fail.
    if (blocks.empty())
        return 0;
    const size_t count = blocks.size() / blockSize;
    m_Hashes.resize(count);
    // All hashes are made before the lookups, so that the loop below can prefetch the slots of
    // blocks still to come.
    for (size_t i = 0; i < count; ++i)
        m_Hashes[i] = hashOf(blocks.subspan(i * blockSize, blockSize));

    cmpBlockDictionary& dictionary = cmpSelectDictionary(extension, blockSize);
    // Room for all the blocks is made up front, so the table does not grow in the loop and the
    // slot reference stays valid through fill.
    dictionary.reserve(count);
    size_t size = 0;
    const auto write = [&](const void* bytes, size_t length) {
        std::memcpy(out.subspan(size, length).data(), bytes, length);
        size += length;
    };
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchDistance < count)
            dictionary.prefetch(m_Hashes[i + kPrefetchDistance]);
        const auto block = blocks.subspan(i * blockSize, blockSize);
        cmpBlockDictionary::Slot& slot = dictionary.cmpFindBlock(m_Hashes[i], block, m_Arena);
        // This must be noted before fill, which makes the slot look used. Two equal new blocks of
        // 128 bytes come to 4 + 128 bytes for the first and 4 for the second.
        const bool isNew = slot.block == BlockArena::Reference::None;
        if (isNew)
            dictionary.fill(slot, {m_Hashes[i], cmpAddBlock(block)});

        const uint32_t code = m_Arena.tag(slot.block);
        write(&code, sizeof code);
        if (isNew)
            write(block.data(), block.size());
    }
    return size;
}

BlockArena::Reference BlockPacker::cmpAddBlock(std::span<const std::byte> block)
{
    // A block that begins with the bytes 0x41 and 0x42 has the candidate 0x7FFF4241. A later,
    // different block with the same beginning gets its code from the allocator, whose first is
    // 0x40000000.
    const uint32_t candidate = cmpCandidateCode(block);
    return m_Arena.add(cmpMarkCodeUsed(candidate) ? candidate : m_Codes.cmpAllocateCode(), block);
}

bool BlockPacker::cmpMarkCodeUsed(uint32_t candidate)
{
    // Subtracting the first candidate leaves the byte pair as the index, 0x4241 for 0x7FFF4241.
    auto used = m_UsedCandidates[candidate - kFirstCandidateCode];
    const bool wasFree = !used;
    used = true;
    return wasFree;
}
