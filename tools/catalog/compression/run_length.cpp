#include "tools/catalog/compression/run_length.h"

#include "core/services/debug_output.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <emmintrin.h>

namespace {

using Source = std::span<const std::byte>;
/// The part of the output that is still to be written. It is filled front to back, and a wide store may write a whole
/// stride of it, past the bytes it produces: nothing lies there yet, and the next step writes over them.
using Room = std::span<std::byte>;

constexpr size_t kLongestRun = 255;
constexpr size_t kStride = sizeof(__m128i);
constexpr std::byte kLow{0x00};
constexpr std::byte kHigh{0xFF};

__m128i load(Source bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data()));
}

/// One bit for each of the bytes that equals `value`.
unsigned matches(__m128i bytes, std::byte value)
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(value)))));
}

/// Moves both spans on to the next run, or until one is used up.
[[gnu::always_inline]] inline void copyLiterals(Room& to, Source& from)
{
    while (from.size() >= kStride && to.size() >= kStride) {
        const __m128i bytes = load(from);
        // A whole stride, of which only the bytes before its first run count as written.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to.data()), bytes);
        const unsigned runs = matches(bytes, kLow) | matches(bytes, kHigh);
        const size_t literals = std::countr_zero(runs | 1u << kStride);
        from = from.subspan(literals);
        to = to.subspan(literals);
        if (runs != 0)
            return;
    }
    for (; !from.empty() && !to.empty() && from[0] != kLow && from[0] != kHigh; from = from.subspan(1)) {
        to[0] = from[0];
        to = to.subspan(1);
    }
}

size_t runLength(Source bytes)
{
    const size_t limit = std::min(bytes.size(), kLongestRun);
    size_t length = 0;
    for (; length + kStride <= limit; length += kStride) {
        if (const size_t equal = std::countr_one(matches(load(bytes.subspan(length)), bytes[0])); equal < kStride)
            return length + equal;
    }
    while (length < limit && bytes[length] == bytes[0])
        ++length;
    return length;
}

} // namespace

std::optional<size_t> cmpCompressRLE(std::span<std::byte> out, std::span<const std::byte> entry)
{
    for (Room room = out;; room = room.subspan(2)) {
        copyLiterals(room, entry);
        if (entry.empty())
            return out.size() - room.size();
        if (room.size() < 2)
            return std::nullopt;
        const size_t length = runLength(entry);
        room[0] = entry[0];
        room[1] = static_cast<std::byte>(length);
        entry = entry.subspan(length);
    }
}

bool cmpDecompressRLE(std::span<std::byte> out, std::span<const std::byte> packed)
{
    Room room = out;
    for (;; packed = packed.subspan(2)) {
        copyLiterals(room, packed);
        const size_t length = packed.size() < 2 ? 0 : std::to_integer<size_t>(packed[1]);
        if (length == 0 || length > room.size())
            break;
        // Most runs are short, and a fill of constant size is a single store, past the run when it is shorter.
        if (length <= kStride && room.size() >= kStride)
            std::memset(room.data(), std::to_integer<int>(packed[0]), kStride);
        else
            std::memset(room.data(), std::to_integer<int>(packed[0]), length);
        room = room.subspan(length);
    }
    if (packed.empty() && room.empty())
        return true;
    dbgPrintError(L"cmpDecompressRLE: Error! file size %d, decompressed size %d\n", static_cast<int>(out.size()),
                  static_cast<int>(out.size() - room.size()));
    return false;
}
