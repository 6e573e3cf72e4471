/*
 * Checks the pixel format records and the arithmetic around them: packing a colour into a format's
 * masks and back, the default palette indexed by packed colour, and rounding up to a power of two.
 */
#include "core/images/pixel_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>

namespace {

TEST(PixelFormats, PackAndUnpackAColour)
{
    // In Rgb332 green 0x80 keeps its top three bits as 4, and blue 0x40 its top two as 1.
    // Unpacking fills the lost bits with zeros, so red comes back as 0xE0 and not 0xFF.
    constexpr uint32_t kColor = 0xFF8040;
    const struct
    {
        PixelFormat code;
        int bits;
        uint32_t packed;
        uint32_t unpacked;
    } cases[] = {
        {PixelFormat::Rgb332, 8, 7 << 5 | 4 << 2 | 1, 0xE08040},
        {PixelFormat::Rgb565, 16, 31 << 11 | 32 << 5 | 8, 0xF88040},
        {PixelFormat::Rgb555, 16, 31 << 10 | 16 << 5 | 8, 0xF88040},
        {PixelFormat::Argb4444, 16, 0x0F84, 0xF08040},
        {PixelFormat::Rgb24, 24, kColor, kColor},
        {PixelFormat::Argb32, 32, kColor, kColor},
        {PixelFormat::Abgr32, 32, 0x4080FF, kColor},
        {PixelFormat{8}, 0, 0, 0},
    };
    for (const auto& [code, bits, packed, unpacked] : cases) {
        SCOPED_TRACE(static_cast<int>(code));
        const imgPixelFormatRecord format = imgPixelFormat(code);
        EXPECT_EQ(format.bits, bits);
        EXPECT_EQ(imgPackPixel(kColor, format), packed);
        // Alpha goes into the top byte whatever the format, and unpacking ignores it there.
        EXPECT_EQ(imgPackPixelAlpha(kColor, 0x9A, format), 0x9A000000 | packed);
        EXPECT_EQ(imgUnpackPixel(0x9A000000 | packed, format), unpacked);
    }
}

TEST(PixelFormats, MasksWiderThanAByteUseTheirTopBits)
{
    imgPixelFormatRecord format;
    imgPixelFormatFromMasks(format, 32, 0x3FF00000, 0x000FFC00, 0x000003FF);
    // Eight bits go to the top of ten: 0xFF << 2 is 1020, and on the way back 7 >> 2 is 1.
    EXPECT_EQ(imgPackPixel(0xFF8001, format), 1020u << 20 | 512 << 10 | 4);
    EXPECT_EQ(imgUnpackPixel(1023 << 20 | 512 << 10 | 7, format), 0xFF8001u);
}

TEST(PixelFormats, DefaultPaletteIsTheColourCube)
{
    imgPalette palette;
    imgDefaultPalette(palette);
    // Each field is scaled to 255 and rounded down: 255 * 1 / 7 = 36, 255 * 3 / 7 = 109 and 255 *
    // 2 / 3 = 170.
    EXPECT_EQ(std::bit_cast<uint32_t>(palette[0b001'011'10]), 36u << 16 | 109 << 8 | 170);
    EXPECT_EQ(std::bit_cast<uint32_t>(palette[255]), 0xFFFFFFu);
}

TEST(PixelFormats, NextPowerOfTwo)
{
    // INT_MAX gives 1 << 30, the largest power of two that an int can hold.
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {100, 128}, {128, 128}, {INT_MAX, 1 << 30}};
    for (const auto& [n, power] : cases)
        EXPECT_EQ(imgNextPowerOfTwo(n), power) << n;
}

} // namespace
