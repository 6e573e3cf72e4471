#pragma once

#include "tools/catalog/compression/window_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// The keyword method writes a text as: the byte-order mark of a UTF-16 entry, which then travels in the ANSI code page;
// the 16-bit ID that the entry's first new keyword gets; and items. 01 and six bytes is a new keyword, 02 and an ID is
// an earlier one, and any other byte stands for itself.

inline constexpr size_t kKeywordSize = 6;

class KeywordPacker
{
public:
    /// The packed size. A text that would not come back exactly gives nothing and changes nothing.
    std::optional<size_t> cmpCompressText(std::span<std::byte> out, std::span<const std::byte> entry);

private:
    struct Window
    {
        /// How often it is still to come in the entry; of no interest once it is a keyword.
        int32_t count = 0;
        /// 0 unless it is a keyword.
        uint16_t id = 0;
    };
    using Windows = WindowTable<Window>;

    Windows cmpCountKeywords(std::span<const std::byte> text);
    std::byte* writeItems(std::byte* out, std::span<const std::byte> text);

    // Nothing else need outlive an entry: every other window starts the next one with a count of 0.
    WindowTable<uint16_t> m_KeywordIds;
    uint16_t m_KeywordCount = 0;
};

class KeywordUnpacker
{
public:
    /// Whether `packed` fills `out` exactly.
    bool cmpDecompressText(std::span<std::byte> out, std::span<const std::byte> packed);

private:
    using Keyword = std::array<std::byte, kKeywordSize>;

    /// The length of the text; nothing when the items are damaged or do not fit.
    std::optional<size_t> readItems(std::span<std::byte> out, std::span<const std::byte> items);

    /// By ID, which counts from 1.
    std::vector<Keyword> m_Keywords;
};
