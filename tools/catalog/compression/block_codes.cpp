#include "tools/catalog/compression/block_codes.h"

#include <algorithm>
#include <bit>
#include <cmath>

size_t cmpBlockSize(size_t entrySize)
{
    constexpr size_t kSmallestBlock = 128;
    // Single precision is part of the format: above 16 MiB it rounds some sizes down to a smaller block.
    const float steps = std::ceil(static_cast<float>(entrySize) / 32768.0f);
    return std::max(4 * static_cast<size_t>(steps), kSmallestBlock);
}

uint32_t CodeAllocator::cmpAllocateCode()
{
    const uint32_t code = m_Next;
    m_Next += m_Step;
    if (m_Next >= kFirstCandidateCode) {
        m_Step /= 2;
        m_Next = m_Step / 2;
    }
    return code;
}

// The codes of one round are the odd multiples of a power of two, and each round has twice as many as the last.
uint32_t CodeAllocator::placeOf(uint32_t code)
{
    return (code | 0x80000000) >> std::countr_zero(code) >> 1;
}
