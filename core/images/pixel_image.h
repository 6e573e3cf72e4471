#pragma once

#include "core/images/image_file.h"
#include "core/images/pixel_rows.h"

/// What the images that hold pixels have in common: the block of rows and the copies into and out of it.
class imgPixelImageClass : public imgIImageFileClass
{
public:
    int imgCopyRectTo(void* buffer, int stride, const imgPixelFormatRecord& format, const RECT* area,
                      const POINT* position) override;
    int imgCopyTo(void* buffer, int stride, const imgPixelFormatRecord& format) override;
    int imgCopyDataTo(void* buffer) override;
    int imgCopyFrom(const void* source, int stride, const imgPixelFormatRecord& format) override;

protected:
    imgPixelImageClass() : imgIImageFileClass{false} {}

    /// Makes a zeroed block. False when it would be empty or larger than an int can count, or memory is short.
    bool allocateRows(int64_t stride, int height);
    std::span<std::byte> row(int y) const;

private:
    /// For copies out of the image.
    virtual AlphaRule alphaRule() const = 0;
};

/// The image must have data and must not be a raw file.
imgTargetRows imgRowsOf(imgIImageFileClass& image);
