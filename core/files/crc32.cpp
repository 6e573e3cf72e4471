/*
 * Computes the checksum a byte at a time with a table of 256 remainders that is built at compile
 * time.
 */
#include "core/files/crc32.h"

#include <array>

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr auto kRemainders = [] {
    std::array<uint32_t, 256> remainders{};
    for (uint32_t byte = 0; byte < remainders.size(); ++byte) {
        uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder >> 1) ^ (remainder & 1 ? kReflectedPolynomial : 0);
        remainders[byte] = remainder;
    }
    return remainders;
}();

} // namespace

uint32_t crc32(std::span<const std::byte> bytes, uint32_t before)
{
    // Takes back the final complement of the piece before, which is what lets pieces be chained. A
    // first piece starts from all ones.
    uint32_t remainder = ~before;
    for (const std::byte byte : bytes)
        remainder = (remainder >> 8) ^ kRemainders[(remainder ^ std::to_integer<uint32_t>(byte)) & 0xFF];
    return ~remainder;
}
