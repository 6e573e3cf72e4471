#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The CRC-32 of ISO-HDLC. To take it in pieces, pass the result for the bytes so far as `before`.
uint32_t crc32(std::span<const std::byte> bytes, uint32_t before = 0);
