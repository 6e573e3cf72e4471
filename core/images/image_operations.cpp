/*
 * Resizes, crops, converts and copies between images held in memory. The functions that return an
 * image first make a blank one, then fill it through row views from `imgRowsOf`, so the source is
 * left as it was. `formatOf` turns null, raw and empty images into `None`, which the format checks
 * refuse before a view is made. Rectangles are cut to fit by `imgClipRun`.
 */
#include "core/images/image_operations.h"

#include "core/images/bitmap_image.h"

#include <algorithm>

namespace {

/// `None` for anything that holds no pixels.
PixelFormat formatOf(imgIImageFileClass* image)
{
    return image && image->imgHasData() && !image->imgIsRawFile() ? image->imgGetPixelFormat() : PixelFormat::None;
}

bool isBitmapFormat(PixelFormat format)
{
    return format == PixelFormat::Palette8 || format == PixelFormat::Rgb24;
}

/// A blank image with the model's pixel format and palette.
UniqueImage makeImageLike(imgIImageFileClass* model, int width, int height)
{
    const PixelFormat format = formatOf(model);
    if (format == PixelFormat::Argb32)
        return imgCreateImage(width, height, 32);
    if (!isBitmapFormat(format))
        return nullptr;
    UniqueImage image = imgMakeImage<imgBMPImageClass>(width, height, model->imgGetBitsPerPixel());
    // A new 8-bit image starts with the default palette, under which the model's indexes would
    // show other colours.
    if (image && format == PixelFormat::Palette8)
        *image->imgGetPalette() = *model->imgGetPalette();
    return image;
}

} // namespace

UniqueImage imgResizeImage(imgIImageFileClass* image, int width, int height)
{
    // This also refuses a null image, so `image` may be dereferenced below.
    UniqueImage resized = makeImageLike(image, width, height);
    if (!resized)
        return nullptr;
    const imgSourceRows source = imgRowsOf(*image);
    const imgTargetRows target = imgRowsOf(*resized);
    const double stepX = static_cast<double>(image->imgGetWidth()) / width;
    const double stepY = static_cast<double>(image->imgGetHeight()) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The cast truncates: from 100 columns to 40 the step is 2.5, and x = 3 reads column
            // 7. Both images have the same pixel format, so raw bytes can be copied, palette
            // indexes included.
            std::copy_n(source.pixel(static_cast<int>(stepX * x), static_cast<int>(stepY * y)), source.pixelSize(),
                        target.pixel(x, y));
        }
    }
    return resized;
}

UniqueImage imgCropImage(imgIImageFileClass* image, int x, int y, int width, int height)
{
    if (!image)
        return nullptr;
    // For x = -10 and width 50 on an image 100 wide, the run has source 0 and length 40, so the
    // result is 40 wide. The 64-bit sum keeps x + width from overflowing.
    const imgRun columns = imgClipRun(x, int64_t{x} + width, image->imgGetWidth(), 0, width);
    const imgRun rows = imgClipRun(y, int64_t{y} + height, image->imgGetHeight(), 0, height);
    UniqueImage cropped = makeImageLike(image, columns.length, rows.length);
    if (cropped) {
        imgMovePixels(imgRowsOf(*image).from(columns.source, rows.source), imgRowsOf(*cropped), columns.length,
                      rows.length);
    }
    return cropped;
}

UniqueImage imgConvertTo32Bit(imgIImageFileClass* image)
{
    if (!isBitmapFormat(formatOf(image)))
        return nullptr;
    const int width = image->imgGetWidth();
    const int height = image->imgGetHeight();
    UniqueImage converted = imgCreateImage(width, height, 32);
    if (converted)
        imgConvertPixels(imgRowsOf(*image), imgRowsOf(*converted), width, height, AlphaRule::OpaqueUnlessBlack);
    return converted;
}

int imgCopyRect(imgIImageFileClass* target, imgIImageFileClass* source, int targetX, int targetY, int sourceX,
                int sourceY, int width, int height)
{
    if (formatOf(target) != PixelFormat::Rgb24 || formatOf(source) != PixelFormat::Rgb24)
        return 0;
    // With sourceX = -5, targetX = 20 and width 30, and room on both sides, 5 columns are skipped:
    // source 0 goes to target 25 for 25 columns. When nothing overlaps, the length is 0, no pixel
    // moves and the result is still 1.
    const imgRun columns = imgClipRun(sourceX, int64_t{sourceX} + width, source->imgGetWidth(), std::max(targetX, 0),
                                      target->imgGetWidth());
    const imgRun rows = imgClipRun(sourceY, int64_t{sourceY} + height, source->imgGetHeight(), std::max(targetY, 0),
                                   target->imgGetHeight());
    imgMovePixels(imgRowsOf(*source).from(columns.source, rows.source),
                  imgRowsOf(*target).from(columns.target, rows.target), columns.length, rows.length);
    return 1;
}
