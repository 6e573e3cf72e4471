#include "core/images/pixel_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>

namespace {

constexpr uint32_t kOpaque = 255;

/// What a copy does with each pixel.
enum class Step
{
    /// Nothing: the copy is refused.
    None,
    /// Copies its bytes.
    Move,
    /// Writes its colour as blue, green and red.
    WriteColor,
    /// Packs its colour into the target's masks, with the copy's alpha in the top byte of a 32-bit target.
    Pack,
    /// Copies its bytes when the target's channels lie as the source's do, blue first, and the copy keeps the alpha;
    /// else packs it.
    MoveWhenAlike,
};

/// The depths of the conversion table's rows and columns.
constexpr int kDepths[] = {8, 16, 24, 32};

// The conversion table, a row for each source depth and a column for each target depth. An 8-bit source is an index
// into its palette, which it must have; a 24-bit one is blue, green and red whatever its masks say; the others are read
// through their masks. Nothing can be turned into an index. The alpha that a step packs is the copy's `AlphaRule`,
// which an image states for the copies out of it.
// clang-format off
constexpr Step kConversions[std::size(kDepths)][std::size(kDepths)] = {
    //              to 8        to 16       to 24             to 32
    /* from 8  */ {Step::Move, Step::Pack, Step::WriteColor, Step::Pack},
    /* from 16 */ {Step::None, Step::Pack, Step::WriteColor, Step::Pack},
    /* from 24 */ {Step::None, Step::Pack, Step::Move,       Step::Pack},
    /* from 32 */ {Step::None, Step::Pack, Step::WriteColor, Step::MoveWhenAlike},
};
// clang-format on

std::optional<size_t> depthIndex(int bits)
{
    const auto* depth = std::ranges::find(kDepths, bits);
    return depth == std::end(kDepths) ? std::nullopt : std::optional{static_cast<size_t>(depth - kDepths)};
}

Step stepFor(const imgSourceRows& source, const imgTargetRows& target, AlphaRule alpha)
{
    const std::optional<size_t> row = depthIndex(source.format.bits);
    const std::optional<size_t> column = depthIndex(target.format.bits);
    if (!row || !column || (source.format.bits == 8 && !source.palette))
        return Step::None;
    const Step step = kConversions[*row][*column];
    if (step != Step::MoveWhenAlike)
        return step;
    const bool blueComesFirst = target.format.blueMask < 256;
    return alpha == AlphaRule::Keep && blueComesFirst ? Step::Move : Step::Pack;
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

uint32_t alphaOf(uint32_t pixel, uint32_t color, int sourceBits, AlphaRule rule)
{
    switch (rule) {
    case AlphaRule::Opaque:
        return kOpaque;
    case AlphaRule::OpaqueUnlessBlack:
        return color == 0 ? 0 : kOpaque;
    case AlphaRule::Keep:
        return sourceBits == 32 ? pixel >> 24 : kOpaque;
    default:
        return 0;
    }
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
    // The alpha decides only between moving and packing.
    return stepFor(source, target, AlphaRule::Zero) != Step::None;
}

void imgConvertPixels(const imgSourceRows& source, const imgTargetRows& target, int width, int height, AlphaRule alpha)
{
    const Step step = stepFor(source, target, alpha);
    if (step == Step::Move) {
        imgMovePixels(source, target, width, height);
        return;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = loadPixel(source.pixel(x, y), source.pixelSize());
            const uint32_t color = colorOf(pixel, source);
            const uint32_t converted =
                step == Step::WriteColor
                    ? color
                    : imgPackPixelAlpha(color, alphaOf(pixel, color, source.format.bits, alpha), target.format);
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
