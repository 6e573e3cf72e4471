#pragma once

#include <array>
#include <cstdint>

#include <windows.h>

// A colour is 0x00RRGGBB throughout.

enum class PixelFormat : int32_t
{
    None = 0,
    /// A pixel is an index, so its record has no masks.
    Palette8 = 1,
    Rgb332 = 4,
    Rgb565 = 5,
    Rgb555 = 6,
    Argb4444 = 7,
    Rgb24 = 9,
    Argb32 = 10,
    Abgr32 = 11
};

/// Where the channels lie in a packed pixel. A loss is how many low bits of the 8-bit channel find no room.
struct imgPixelFormatRecord
{
    int32_t bits = 0;
    uint8_t blueLoss = 8;
    uint8_t greenLoss = 8;
    uint8_t redLoss = 8;
    uint8_t blueShift = 0;
    uint8_t greenShift = 0;
    uint8_t redShift = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
};
static_assert(sizeof(imgPixelFormatRecord) == 24);

using imgPalette = std::array<RGBQUAD, 256>;

/// The record of a code; an unknown code gives 0 bits and no masks.
void imgPixelFormat(imgPixelFormatRecord& record, PixelFormat code);
imgPixelFormatRecord imgPixelFormat(PixelFormat code);
void imgPixelFormatFromMasks(imgPixelFormatRecord& record, int bits, uint32_t redMask, uint32_t greenMask,
                             uint32_t blueMask);
/// Of a mask wider than 8 bits, the top 8 are used.
void imgMaskShift(uint32_t mask, uint8_t& loss, uint8_t& shift);

inline uint32_t imgPackPixel(uint32_t color, const imgPixelFormatRecord& format)
{
    const auto channel = [](uint32_t value, int loss, int shift) { return ((value & 0xFF) >> loss) << shift; };
    return channel(color >> 16, format.redLoss, format.redShift) |
           channel(color >> 8, format.greenLoss, format.greenShift) | channel(color, format.blueLoss, format.blueShift);
}

inline uint32_t imgPackPixelAlpha(uint32_t color, uint32_t alpha, const imgPixelFormatRecord& format)
{
    return imgPackPixel(color, format) + (alpha << 24);
}

/// The lost low bits come back as zeros, so a full 5-bit channel gives 248.
inline uint32_t imgUnpackPixel(uint32_t pixel, const imgPixelFormatRecord& format)
{
    const auto channel = [=](uint32_t mask, int loss, int shift) { return (((pixel & mask) >> shift) << loss) & 0xFF; };
    return channel(format.redMask, format.redLoss, format.redShift) << 16 |
           channel(format.greenMask, format.greenLoss, format.greenShift) << 8 |
           channel(format.blueMask, format.blueLoss, format.blueShift);
}

/// The 3-3-2 colour cube.
void imgDefaultPalette(imgPalette& palette);

/// The smallest power of two not below `n`: at least 1, and at most 2^30.
int imgNextPowerOfTwo(int n);
