#pragma once

#include "core/images/image_file.h"

// These take images that hold pixels, and fail for null, a raw file or an image without data. A resized or cropped
// image is a BMP when the source has 8 or 24 bits and a Targa when it has 32; 16 bits give null.

/// Takes the nearest pixel above and to the left; nothing is blended.
UniqueImage imgResizeImage(imgIImageFileClass* image, int width, int height);

/// The part of the rectangle that lies in the image; null when none does.
UniqueImage imgCropImage(imgIImageFileClass* image, int x, int y, int width, int height);

/// A Targa image, from one of 8 or 24 bits, in which pure black is transparent.
UniqueImage imgConvertTo32Bit(imgIImageFileClass* image);

/// Copies what lies in both 24-bit images, which may be the same one. A negative source point shifts the copy within
/// the target; a negative target point counts as 0.
int imgCopyRect(imgIImageFileClass* target, imgIImageFileClass* source, int targetX, int targetY, int sourceX,
                int sourceY, int width, int height);
