#include "core/images/pixel_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace {

constexpr uint32_t kOpaque = 255;

bool holdsColors(const imgPixelFormatRecord& format)
{
    return format.bits == 16 || format.bits == 24 || format.bits == 32;
}

uint32_t loadPixel(const std::byte* bytes, int size)
{
    uint32_t pixel = 0;
    for (int index = 0; index < size; ++index)
        pixel |= std::to_integer<uint32_t>(bytes[index]) << 8 * index;
    return pixel;
}

void storePixel(std::byte* bytes, int size, uint32_t pixel)
{
    for (int index = 0; index < size; ++index)
        bytes[index] = static_cast<std::byte>(pixel >> 8 * index);
}

uint32_t colorOf(uint32_t pixel, const imgSourceRows& source)
{
    switch (source.format.bits) {
    case 8:
        return std::bit_cast<uint32_t>((*source.palette)[pixel]) & 0xFFFFFF;
    case 24:
        return pixel;
    default:
        return imgUnpackPixel(pixel, source.format);
    }
}

uint32_t alphaOf(uint32_t pixel, uint32_t color, AlphaRule rule)
{
    switch (rule) {
    case AlphaRule::Opaque:
        return kOpaque;
    case AlphaRule::OpaqueUnlessBlack:
        return color == 0 ? 0 : kOpaque;
    case AlphaRule::Keep:
        return pixel >> 24;
    default:
        return 0;
    }
}

bool needsNoConversion(const imgPixelFormatRecord& source, const imgPixelFormatRecord& target, AlphaRule alpha)
{
    if (source.bits != target.bits)
        return false;
    const bool blueComesFirst = target.blueMask < 256;
    return source.bits == 8 || source.bits == 24 || (source.bits == 32 && alpha == AlphaRule::Keep && blueComesFirst);
}

} // namespace

imgRun imgClipRun(int64_t begin, int64_t end, int64_t sourceSize, int64_t target, int64_t targetSize)
{
    const int64_t skipped = std::max<int64_t>({0, -begin, -target});
    const int64_t length = std::min(std::min(end, sourceSize) - begin, targetSize - target) - skipped;
    if (length <= 0)
        return {};
    return {static_cast<int>(begin + skipped), static_cast<int>(target + skipped), static_cast<int>(length)};
}

bool imgCanConvert(const imgSourceRows& source, const imgTargetRows& target)
{
    if (source.format.bits == 8 && source.palette)
        return target.format.bits == 8 || holdsColors(target.format);
    return holdsColors(source.format) && holdsColors(target.format);
}

void imgConvertPixels(const imgSourceRows& source, const imgTargetRows& target, int width, int height, AlphaRule alpha)
{
    if (needsNoConversion(source.format, target.format, alpha)) {
        imgMovePixels(source, target, width, height);
        return;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = loadPixel(source.pixel(x, y), source.pixelSize());
            const uint32_t color = colorOf(pixel, source);
            const uint32_t converted = target.format.bits == 24
                                           ? color
                                           : imgPackPixelAlpha(color, alphaOf(pixel, color, alpha), target.format);
            storePixel(target.pixel(x, y), target.pixelSize(), converted);
        }
    }
}

void imgMovePixels(const imgSourceRows& source, const imgTargetRows& target, int width, int height)
{
    // Moving down within one image must start at the bottom, or rows are overwritten before they are read.
    const bool bottomFirst = std::less<const std::byte*>{}(source.top, target.top);
    for (int row = 0; row < height; ++row) {
        const int y = bottomFirst ? height - 1 - row : row;
        std::memmove(target.pixel(0, y), source.pixel(0, y), static_cast<size_t>(width) * source.pixelSize());
    }
}
