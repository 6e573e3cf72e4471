#pragma once

#include "tools/catalog/compression/block_packer.h"
#include "tools/catalog/compression/block_unpacker.h"
#include "tools/catalog/compression/keyword_text.h"

/// As the records of patches and compressed catalogs hold it.
enum class PackMethod : uint8_t
{
    Stored = 0,
    RunLength = 2,
    Blocks = 3,
    Keywords = 4
};

struct PackedEntry
{
    PackMethod method = PackMethod::Stored;
    /// 0 for a stored entry, whose own bytes the caller writes.
    size_t size = 0;
};

/// The most that an entry of this size packs to. The worst case is a text of nothing but new keywords.
constexpr size_t cmpPackedBound(size_t entrySize)
{
    return entrySize + entrySize / kKeywordSize + 4;
}

/// Packs or unpacks the entries of one run. Later entries refer to the blocks and keywords of earlier ones, so they can
/// only be unpacked all together, in the order they were packed, by a fresh compressor.
class cmpCompressorClass
{
public:
    /// Begins a new run.
    void cmpReset() { cmpClear(); }
    /// Frees all that the run has collected.
    void cmpClear() { *this = {}; }

    /// Chooses the method by the extension, given without its dot. `out` holds `cmpPackedBound` bytes; those past the
    /// packed size, and all of them for a stored entry, are leftovers.
    PackedEntry cmpCompressEntry(const wchar_t* extension, std::span<std::byte> out, std::span<const std::byte> entry);

    /// Whether `packed`, which is not trusted, unpacks to exactly the size of `out`. A failure ends the run.
    [[nodiscard]] bool cmpDecompressEntry(PackMethod method, std::span<std::byte> out,
                                          std::span<const std::byte> packed);

private:
    BlockPacker m_BlockPacker;
    BlockUnpacker m_BlockUnpacker;
    KeywordPacker m_KeywordPacker;
    KeywordUnpacker m_KeywordUnpacker;
};
