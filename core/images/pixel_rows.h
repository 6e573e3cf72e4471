#pragma once

#include "core/images/pixel_format.h"

#include <cstddef>

/// Rows of pixels in memory that someone else owns, top row first.
template <typename Byte>
struct imgPixelRows
{
    Byte* top = nullptr;
    /// Bytes from one row to the next.
    int stride = 0;
    imgPixelFormatRecord format;
    /// What the indexes of an 8-bit source stand for.
    const imgPalette* palette = nullptr;

    int pixelSize() const { return format.bits / 8; }
    Byte* pixel(int x, int y) const { return top + ptrdiff_t{y} * stride + ptrdiff_t{x} * pixelSize(); }

    /// The rows whose top left pixel is this one.
    imgPixelRows from(int x, int y) const { return {pixel(x, y), stride, format, palette}; }

    operator imgPixelRows<const Byte>() const { return {top, stride, format, palette}; }
};

using imgSourceRows = imgPixelRows<const std::byte>;
using imgTargetRows = imgPixelRows<std::byte>;

/// What a conversion puts in the top byte of a 32-bit pixel.
enum class AlphaRule
{
    Zero,
    Opaque,
    OpaqueUnlessBlack,
    /// That of a 32-bit source pixel; opaque for a source of fewer bits.
    Keep
};

/// The columns or the rows of a copy.
struct imgRun
{
    int source = 0;
    int target = 0;
    int length = 0;
};

/// What remains of a copy of `begin` to `end` (exclusive) to `target` once it is cut to fit both sides.
imgRun imgClipRun(int64_t begin, int64_t end, int64_t sourceSize, int64_t target, int64_t targetSize);

/// Indexes can be copied and looked up, but nothing can be turned into them.
bool imgCanConvert(const imgSourceRows& source, const imgTargetRows& target);

/// Both must hold the area, and `imgCanConvert` must be true of them. A 24-bit pixel is blue, green and red, whatever
/// its masks say.
void imgConvertPixels(const imgSourceRows& source, const imgTargetRows& target, int width, int height, AlphaRule alpha);

/// Copies an area between pixels of one size, which may overlap.
void imgMovePixels(const imgSourceRows& source, const imgTargetRows& target, int width, int height);
