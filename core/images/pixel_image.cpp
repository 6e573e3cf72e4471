/*
 * Holds the row block of pixel images and copies pixels into and out of it. Each converting copy
 * wraps both sides as row views, asks `imgCanConvert`, cuts the area to fit and then calls
 * `imgConvertPixels`. The derived class supplies the size, the format and the alpha for copies
 * out.
 */
#include "core/images/pixel_image.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

/// A stride is negative in a buffer that is stored bottom row first.
template <typename Byte>
int pixelsPerRow(const imgPixelRows<Byte>& rows)
{
    // Callers check `imgCanConvert` first, since an unsupported depth could make the pixel size 0.
    // The stride is widened because the absolute value of the lowest int does not fit an int.
    return static_cast<int>(std::min<int64_t>(std::abs(int64_t{rows.stride}) / rows.pixelSize(), INT_MAX));
}

} // namespace

int imgPixelImageClass::imgCopyRectTo(void* buffer, int stride, const imgPixelFormatRecord& format, const RECT* area,
                                      const POINT* position)
{
    if (!m_Data || !buffer)
        return 0;
    const imgSourceRows source = imgRowsOf(*this);
    const imgTargetRows target{static_cast<std::byte*>(buffer), stride, format};
    if (!imgCanConvert(source, target))
        return 0;

    const RECT from = area ? *area : RECT{0, 0, imgGetWidth(), imgGetHeight()};
    const POINT to = position ? *position : POINT{};
    // Columns 10 to 50 copied to x = -4 lose their first 4: with room on both sides, source 14
    // goes to target 0 for 36 columns.
    const imgRun columns = imgClipRun(from.left, from.right, imgGetWidth(), to.x, pixelsPerRow(target));
    const imgRun rows = imgClipRun(from.top, from.bottom, imgGetHeight(), to.y, INT_MAX);
    imgConvertPixels(source.from(columns.source, rows.source), target.from(columns.target, rows.target), columns.length,
                     rows.length, alphaRule());
    return 1;
}

int imgPixelImageClass::imgCopyTo(void* buffer, int stride, const imgPixelFormatRecord& format)
{
    return imgCopyRectTo(buffer, stride, format, nullptr, nullptr);
}

int imgPixelImageClass::imgCopyDataTo(void* buffer)
{
    if (!m_Data || !buffer)
        return 0;
    std::ranges::copy(data(), static_cast<std::byte*>(buffer));
    return 1;
}

int imgPixelImageClass::imgCopyFrom(const void* source, int stride, const imgPixelFormatRecord& format)
{
    if (!m_Data || !source)
        return 0;
    const imgSourceRows from{static_cast<const std::byte*>(source), stride, format};
    const imgTargetRows to = imgRowsOf(*this);
    if (!imgCanConvert(from, to))
        return 0;
    // Columns beyond a narrower source keep their old pixels. The source's row count is not known
    // here, so it must have at least as many rows as the image.
    imgConvertPixels(from, to, std::min(imgGetWidth(), pixelsPerRow(from)), imgGetHeight(), AlphaRule::Zero);
    return 1;
}

bool imgPixelImageClass::allocateRows(int64_t stride, int height)
{
    // Dividing tests the product without forming it, and the height check before it rules out
    // division by zero.
    if (stride <= 0 || height <= 0 || stride > INT_MAX / height)
        return false;
    m_Data = memMakeArray<std::byte>(static_cast<size_t>(stride * height));
    if (!m_Data)
        return false;
    m_Stride = static_cast<int>(stride);
    m_DataSize = m_Stride * height;
    return true;
}

std::span<std::byte> imgPixelImageClass::row(int y) const
{
    return data().subspan(static_cast<size_t>(y) * m_Stride, m_Stride);
}

imgTargetRows imgRowsOf(imgIImageFileClass& image)
{
    // The view points into the image, so it must not outlive the image or its data.
    return {image.imgGetData(), image.imgGetStride(), imgPixelFormat(image.imgGetPixelFormat()), image.imgGetPalette()};
}
