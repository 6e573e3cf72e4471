#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The block method cuts an image into blocks and writes a 32-bit code for each; a block's bytes follow its code the
// first time that code appears in the run.

/// The size of an entry's blocks; the last may be shorter.
size_t cmpBlockSize(size_t entrySize);

/// The first block of a run that begins with a given pair of bytes gets that pair's candidate code.
inline constexpr uint32_t kFirstCandidateCode = 0x7FFF0000;
inline constexpr uint32_t kCandidateCodes = 0x10000;

/// A block of one byte counts as followed by a zero.
inline uint32_t cmpCandidateCode(std::span<const std::byte> block)
{
    const uint32_t second = block.size() > 1 ? std::to_integer<uint32_t>(block[1]) : 0;
    return kFirstCandidateCode + std::to_integer<uint32_t>(block[0]) + (second << 8);
}

/// Gives all other blocks their codes by halving the range below the candidates: 1/2, 1/4, 3/4, 1/8, 3/8 and so on.
class CodeAllocator
{
public:
    uint32_t cmpAllocateCode();

    /// The place of a code, from 1 to below the candidates, in that order. Places count from 1 and have small gaps.
    static uint32_t placeOf(uint32_t code);

private:
    uint32_t m_Next = 0x40000000;
    uint32_t m_Step = 0x80000000;
};
