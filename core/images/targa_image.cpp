#include "core/images/targa_image.h"

#include "core/files/created_file.h"
#include "core/files/managed_file.h"
#include "core/platform/byte_reader.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint8_t kUncompressedTrueColor = 2;

// Bits of the image descriptor.
constexpr uint8_t kRightToLeft = 0x10;
constexpr uint8_t kTopToBottom = 0x20;

PixelFormat formatOf(int depth)
{
    switch (depth) {
    case 16:
        return PixelFormat::Rgb555;
    case 24:
        return PixelFormat::Rgb24;
    case 32:
        return PixelFormat::Argb32;
    default:
        return PixelFormat::None;
    }
}

} // namespace

imgTargaImageClass::imgTargaImageClass(const wchar_t* fileName)
{
    const auto bytes = readWholeFile(fileName);
    if (!bytes)
        return;
    ByteReader file{*bytes};
    const auto header = file.read<Header>();
    if (header.imageType != kUncompressedTrueColor || formatOf(header.depth) == PixelFormat::None || header.width == 0)
        return;
    if (!file.holds(header.height, header.rowSize()) || !allocateRows(header.rowSize(), header.height))
        return;

    // A file that has no room for the ID text it announces has its pixels right after the header.
    if (file.remaining() - data().size() >= header.idLength)
        file.skip(header.idLength);
    m_Header = header;
    m_Header.idLength = 0;
    for (int index = 0; index < m_Header.height; ++index)
        reorderRow(file.take(m_Stride), storedRow(index));
    m_SourceName = fileName;
}

imgTargaImageClass::imgTargaImageClass(int width, int height, int depth)
{
    if (!std::in_range<uint16_t>(width) || !std::in_range<uint16_t>(height) || formatOf(depth) == PixelFormat::None)
        return;
    const Header header{.imageType = kUncompressedTrueColor,
                        .width = static_cast<uint16_t>(width),
                        .height = static_cast<uint16_t>(height),
                        .depth = static_cast<uint8_t>(depth),
                        .descriptor = kTopToBottom};
    if (allocateRows(header.rowSize(), height))
        m_Header = header;
}

int imgTargaImageClass::imgSave(const wchar_t* fileName)
{
    const auto buffer = m_Data ? memMakeArray<std::byte>(m_Stride) : nullptr;
    if (!buffer)
        return 0;
    const std::span reordered{buffer.get(), static_cast<size_t>(m_Stride)};

    CreatedFile file{fileName};
    bool written = file.write(bytesOf(m_Header));
    for (int index = 0; written && index < m_Header.height; ++index) {
        reorderRow(storedRow(index), reordered);
        written = file.write(reordered);
    }
    return written;
}

PixelFormat imgTargaImageClass::imgGetPixelFormat()
{
    return formatOf(m_Header.depth);
}

std::span<std::byte> imgTargaImageClass::storedRow(int index) const
{
    return row(m_Header.descriptor & kTopToBottom ? index : m_Header.height - 1 - index);
}

void imgTargaImageClass::reorderRow(std::span<const std::byte> from, std::span<std::byte> to) const
{
    if (!(m_Header.descriptor & kRightToLeft)) {
        std::ranges::copy(from, to.begin());
        return;
    }
    const size_t pixelSize = m_Header.pixelSize();
    for (size_t offset = 0; offset < from.size(); offset += pixelSize)
        std::ranges::copy(from.subspan(offset, pixelSize), to.last(offset + pixelSize).begin());
}
