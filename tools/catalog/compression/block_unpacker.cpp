/*
 * Rebuilds data from a stream of 32-bit codes: the first use of a code is followed by the bytes of
 * its block, and later uses stand alone. The arena, the code map and the allocator outlive a call,
 * so entries must be unpacked in the order they were packed.
 */
#include "tools/catalog/compression/block_unpacker.h"

#include "core/platform/byte_reader.h"
#include "core/services/debug_output.h"

#include <algorithm>

namespace {

// A larger code would map into the slots of the allocated codes.
constexpr uint32_t kLastCode = kFirstCandidateCode + (kCandidateCodes - 1);

size_t mapIndexOf(uint32_t code)
{
    return code >= kFirstCandidateCode ? code - kFirstCandidateCode : kCandidateCodes + CodeAllocator::placeOf(code);
}

} // namespace

bool BlockUnpacker::cmpDecompressBlock(std::span<std::byte> out, std::span<const std::byte> packed)
{
    const size_t blockSize = cmpBlockSize(out.size());
    ByteReader reader{packed};
    size_t produced = 0;
    while (produced < out.size()) {
        // The last block may be short: with blocks of 64, 150 bytes come as 64, 64 and 22.
        const size_t size = std::min(blockSize, out.size() - produced);
        const auto code = reader.read<uint32_t>();
        if (code == 0 || code > kLastCode)
            break;

        const std::byte* bytes = nullptr;
        if (const BlockArena::Reference known = find(code); known != BlockArena::Reference::None) {
            // The copy below takes `size` bytes, so a known block of another length cannot serve.
            if (m_Arena.tag(known) != size)
                break;
            bytes = m_Arena.bytes(known);
        } else {
            const auto block = reader.take(size);
            if (!reader.ok() || !cmpAddUnpackedBlock(code, block))
                break;
            bytes = block.data();
        }
        std::memcpy(&out[produced], bytes, size);
        produced += size;
    }
    if (produced == out.size() && reader.remaining() == 0)
        return true;
    dbgPrintError(L"cmpDecompressBlock: Error! file size %d, decompressed size %d\n", static_cast<int>(out.size()),
                  static_cast<int>(produced));
    return false;
}

BlockArena::Reference BlockUnpacker::find(uint32_t code) const
{
    const size_t index = mapIndexOf(code);
    return index < m_CodeMap.size() ? m_CodeMap[index] : BlockArena::Reference::None;
}

bool BlockUnpacker::cmpAddUnpackedBlock(uint32_t code, std::span<const std::byte> block)
{
    // An allocated code must be the very next one; a candidate code skips the call and leaves the
    // allocator as it was.
    if (code < kFirstCandidateCode && code != m_Codes.cmpAllocateCode())
        return false;
    const size_t index = mapIndexOf(code);
    if (index >= m_CodeMap.size())
        m_CodeMap.resize(index + kCandidateCodes);
    m_CodeMap[index] = m_Arena.add(static_cast<uint32_t>(block.size()), block);
    return true;
}
