#pragma once

#include <cstddef>
#include <optional>
#include <span>

// The bytes 00 and FF are followed by a count of 1 to 255; every other byte stands for itself.

// Both write `out` front to back, in strides that may reach past the bytes produced, so nothing in `out` is kept: after
// the packed size, or after a failure, it holds leftovers. They never write outside it.

/// The packed size; nothing when `out` is too small.
std::optional<size_t> cmpCompressRLE(std::span<std::byte> out, std::span<const std::byte> entry);

/// Whether `packed` fills `out` exactly.
bool cmpDecompressRLE(std::span<std::byte> out, std::span<const std::byte> packed);
