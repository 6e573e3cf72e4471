#include "tools/catalog/compression/keyword_text.h"

#include "core/platform/byte_reader.h"
#include "core/services/debug_output.h"
#include "core/text/code_page.h"

#include <algorithm>
#include <cassert>

namespace {

using Bytes = std::span<const std::byte>;

constexpr std::byte kNewKeyword{0x01};
constexpr std::byte kKnownKeyword{0x02};
constexpr auto kMark = std::bit_cast<std::array<std::byte, 2>>(kByteOrderMark);
constexpr size_t kMostKeywords = 32767;

bool startsWithMark(Bytes bytes)
{
    return bytes.size() >= kMark.size() && std::ranges::equal(bytes.first<kMark.size()>(), kMark);
}

bool holdsItemMarker(Bytes text)
{
    return std::ranges::any_of(text, [](std::byte byte) { return byte == kNewKeyword || byte == kKnownKeyword; });
}

/// The ANSI form of a UTF-16 entry, if it gives the entry back and fits the unpacker's buffer, which is the entry's
/// size.
std::optional<std::string> toAnsiExactly(Bytes entry)
{
    if (entry.size() % sizeof(wchar_t) != 0)
        return std::nullopt;
    const std::wstring wide = strFromUtf16(entry.subspan(kMark.size()));
    std::string ansi = strToAnsi(wide);
    if (ansi.size() > entry.size() || strFromAnsi(ansi) != wide)
        return std::nullopt;
    return ansi;
}

uint64_t windowAt(Bytes text, size_t position)
{
    const Bytes window = text.subspan(position, kKeywordSize);
    uint32_t low;
    uint16_t high;
    std::memcpy(&low, window.data(), sizeof low);
    std::memcpy(&high, window.data() + sizeof low, sizeof high);
    return low | uint64_t{high} << 32;
}

std::byte* put(std::byte* out, Bytes bytes)
{
    return std::ranges::copy(bytes, out).out;
}

/// Where the six-byte windows of a text start: at every place from 0 to the last one, which ends with the text. A
/// keyword may take the place of any window but the last, so that no keyword ends a text.
class WindowPlaces
{
public:
    explicit WindowPlaces(size_t textSize) : m_Count{textSize >= kKeywordSize ? textSize - kKeywordSize + 1 : 0} {}

    /// Every window starts before this.
    size_t end() const { return m_Count; }
    bool isReplaceable(size_t place) const { return place + 1 < m_Count; }
    /// The windows that start inside a keyword at `place`, after its first byte, start before this. Those that would
    /// run past the end of the text are no windows, and so are not in the table.
    size_t endOfOverlap(size_t keyword) const { return std::min(keyword + kKeywordSize, m_Count); }

private:
    size_t m_Count;
};

} // namespace

std::optional<size_t> KeywordPacker::cmpCompressText(std::span<std::byte> out, std::span<const std::byte> entry)
{
    Bytes text = entry;
    std::optional<std::string> ansi;
    if (startsWithMark(entry)) {
        ansi = toAnsiExactly(entry);
        if (!ansi)
            return std::nullopt;
        text = std::as_bytes(std::span{*ansi});
    }
    if (holdsItemMarker(text))
        return std::nullopt;

    std::byte* next = ansi ? put(out.data(), kMark) : out.data();
    next = put(next, bytesOf(static_cast<uint16_t>(m_KeywordCount + 1)));
    return writeItems(next, text) - out.data();
}

KeywordPacker::Windows KeywordPacker::cmpCountKeywords(std::span<const std::byte> text)
{
    const WindowPlaces places{text.size()};
    Windows windows;
    for (size_t place = 0; place < places.end(); ++place) {
        const uint64_t bytes = windowAt(text, place);
        Window* window = windows.find(bytes);
        if (!window) {
            const uint16_t* id = m_KeywordIds.find(bytes);
            window = &windows.add(bytes, {.id = id ? *id : uint16_t{0}});
        }
        // The last window is entered all the same: the windows before it that overlap it look it up.
        if (places.isReplaceable(place))
            ++window->count;
    }
    return windows;
}

std::byte* KeywordPacker::writeItems(std::byte* out, std::span<const std::byte> text)
{
    const WindowPlaces places{text.size()};
    // With the list full no window can become a keyword, and the loop below ends before it looks any up.
    Windows windows = m_KeywordCount < kMostKeywords ? cmpCountKeywords(text) : Windows{};
    const auto at = [&](size_t place) -> Window& {
        Window* window = windows.find(windowAt(text, place));
        assert(window && "the count entered every window of the text");
        return *window;
    };

    size_t position = 0;
    while (places.isReplaceable(position)) {
        if (m_KeywordCount == kMostKeywords) {
            dbgPrintError(L"cmpCompressText: Error! Keyword List is full! %d", m_KeywordCount);
            break;
        }
        const size_t overlapEnd = places.endOfOverlap(position);
        const auto overlapsKeyword = [&] {
            size_t later = position + 1;
            while (later < overlapEnd && !at(later).isKeyword())
                ++later;
            return later < overlapEnd;
        };

        Window& window = at(position);
        if (window.isKeyword()) {
            *out++ = kKnownKeyword;
            out = put(out, bytesOf(window.id));
        } else if (window.isFrequent() && !overlapsKeyword()) {
            window.id = m_KeywordIds.add(windowAt(text, position), ++m_KeywordCount);
            *out++ = kNewKeyword;
            out = put(out, text.subspan(position, kKeywordSize));
        } else {
            window.passOver();
            *out++ = text[position++];
            continue;
        }
        for (size_t covered = position + 1; covered < overlapEnd; ++covered)
            at(covered).passOver();
        position += kKeywordSize;
    }
    return put(out, text.subspan(position));
}

bool KeywordUnpacker::cmpDecompressText(std::span<std::byte> out, std::span<const std::byte> packed)
{
    const bool isWide = startsWithMark(packed);
    std::optional<size_t> produced = readItems(out, packed.subspan(isWide ? kMark.size() : 0));
    if (produced && isWide) {
        const std::wstring wide = strFromAnsi({reinterpret_cast<const char*>(out.data()), *produced});
        produced = kMark.size() + wide.size() * sizeof(wchar_t);
        if (produced == out.size())
            put(put(out.data(), kMark), std::as_bytes(std::span{wide}));
    }
    if (produced == out.size())
        return true;
    dbgPrintError(L"cmpDecompressText: Error! file size %d, decompressed size %d\n", static_cast<int>(out.size()),
                  static_cast<int>(produced.value_or(0)));
    return false;
}

std::optional<size_t> KeywordUnpacker::readItems(std::span<std::byte> out, std::span<const std::byte> items)
{
    ByteReader reader{items};
    if (reader.read<uint16_t>() != m_Keywords.size() + 1)
        return std::nullopt;

    size_t produced = 0;
    while (reader.remaining() > 0) {
        const auto item = reader.read<std::byte>();
        if (item != kNewKeyword && item != kKnownKeyword) {
            if (produced == out.size())
                return std::nullopt;
            out[produced++] = item;
            continue;
        }
        if (item == kNewKeyword)
            m_Keywords.push_back(reader.read<Keyword>());
        const size_t id = item == kNewKeyword ? m_Keywords.size() : reader.read<uint16_t>();
        if (id == 0 || id > std::min(m_Keywords.size(), kMostKeywords)) {
            dbgPrintError(L"cmpDecompressText: Error! keyword ID %d not found!", static_cast<int>(id));
            return std::nullopt;
        }
        if (!reader.ok() || out.size() - produced < kKeywordSize)
            return std::nullopt;
        std::memcpy(&out[produced], m_Keywords[id - 1].data(), kKeywordSize);
        produced += kKeywordSize;
    }
    return produced;
}
