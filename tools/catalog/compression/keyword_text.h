#pragma once

#include "tools/catalog/compression/window_table.h"

#include <array>
#include <cassert>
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
    /// A window of the entry being packed.
    struct Window
    {
        static constexpr int32_t kKeywordThreshold = 4;

        bool isKeyword() const { return id != 0; }
        /// Whether a window that is no keyword yet is met often enough to become one.
        bool isFrequent() const
        {
            assert(!isKeyword() && "a keyword's count is not kept");
            return count >= kKeywordThreshold;
        }
        /// One of its places went by without it being replaced there, as a byte or inside a keyword.
        void passOver() { --count; }

        /// Once for each of its places that a keyword may take, less the places gone by. Only a window that is no
        /// keyword has a true count. A keyword is replaced wherever it is met: its count had reached the threshold
        /// when it became one, and the format lowers no keyword's count, so a keyword's count may run down unread.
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
