/*
 * Describes packed pixels by the masks, losses and shifts that the pack and unpack functions work
 * with. A format code is looked up in a table of masks, and both codes and caller-supplied masks
 * go through `imgMaskShift` for each channel. The default palette and the power-of-two rounding
 * stand apart from this.
 */
#include "core/images/pixel_format.h"

#include <algorithm>
#include <bit>

namespace {

struct Layout
{
    PixelFormat code;
    int bits;
    uint32_t redMask;
    uint32_t greenMask;
    uint32_t blueMask;
};

constexpr Layout kLayouts[] = {
    {PixelFormat::Palette8, 8, 0, 0, 0},
    {PixelFormat::Rgb332, 8, 0xE0, 0x1C, 0x03},
    {PixelFormat::Rgb565, 16, 0xF800, 0x07E0, 0x001F},
    {PixelFormat::Rgb555, 16, 0x7C00, 0x03E0, 0x001F},
    {PixelFormat::Argb4444, 16, 0x0F00, 0x00F0, 0x000F},
    {PixelFormat::Rgb24, 24, 0xFF0000, 0x00FF00, 0x0000FF},
    {PixelFormat::Argb32, 32, 0xFF0000, 0x00FF00, 0x0000FF},
    {PixelFormat::Abgr32, 32, 0x0000FF, 0x00FF00, 0xFF0000},
};

} // namespace

void imgPixelFormat(imgPixelFormatRecord& record, PixelFormat code)
{
    record = {};
    if (const auto* layout = std::ranges::find(kLayouts, code, &Layout::code); layout != std::end(kLayouts))
        imgPixelFormatFromMasks(record, layout->bits, layout->redMask, layout->greenMask, layout->blueMask);
}

imgPixelFormatRecord imgPixelFormat(PixelFormat code)
{
    imgPixelFormatRecord record;
    imgPixelFormat(record, code);
    return record;
}

void imgPixelFormatFromMasks(imgPixelFormatRecord& record, int bits, uint32_t redMask, uint32_t greenMask,
                             uint32_t blueMask)
{
    record = {.bits = bits, .redMask = redMask, .greenMask = greenMask, .blueMask = blueMask};
    imgMaskShift(redMask, record.redLoss, record.redShift);
    imgMaskShift(greenMask, record.greenLoss, record.greenShift);
    imgMaskShift(blueMask, record.blueLoss, record.blueShift);
}

void imgMaskShift(uint32_t mask, uint8_t& loss, uint8_t& shift)
{
    // Green in 5-6-5, 0x07E0, has its lowest bit at 5 and is 6 wide, giving loss 2 and shift 5. A
    // zero mask gives loss 8, so the channel packs to nothing; without the test its 32 trailing
    // zeros would make the next shift undefined.
    const int lowest = mask ? std::countr_zero(mask) : 0;
    const int width = std::countr_one(mask >> lowest);
    loss = static_cast<uint8_t>(std::max(8 - width, 0));
    shift = static_cast<uint8_t>(lowest + std::max(width - 8, 0));
}

void imgDefaultPalette(imgPalette& palette)
{
    for (size_t index = 0; index < palette.size(); ++index) {
        // The index is laid out as the `Rgb332` masks are: 0x49 is red 2, green 2, blue 1, which
        // gives 72, 72 and 85. Index 0 is black, so a zeroed 8-bit image is black.
        palette[index] = {.rgbBlue = static_cast<BYTE>((index & 3) * 85),
                          .rgbGreen = static_cast<BYTE>((index >> 2 & 7) * 255 / 7),
                          .rgbRed = static_cast<BYTE>((index >> 5 & 7) * 255 / 7),
                          .rgbReserved = 0};
    }
}

int imgNextPowerOfTwo(int n)
{
    // 100 gives 128. Without the upper limit, anything above 2^30 would round to 2^31 or more,
    // which an int cannot hold.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(n, 1, 1 << 30))));
}
