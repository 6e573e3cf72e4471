#pragma once

#include "core/images/pixel_format.h"
#include "core/services/module_memory.h"
#include "core/text/paths.h"

#include <span>

/// A picture in the module's memory, read and saved through the file manager. Its rows run from top to bottom and its
/// pixels from left to right, whatever the file's order. An image that could not be read or made has no data.
class imgIImageFileClass : public memObject
{
public:
    virtual ~imgIImageFileClass() = default;

    virtual int imgHasData() { return m_Data != nullptr; }
    /// Whether the data is a file's undecoded bytes instead of pixels.
    virtual int imgIsRawFile() { return m_IsRawFile; }
    /// Deletes the image, for a holder that has no `UniqueImage`.
    virtual void imgRelease() { delete this; }
    virtual int imgSave(const wchar_t* fileName) = 0;

    virtual int imgGetWidth() = 0;
    virtual int imgGetHeight() = 0;
    virtual int imgGetBitsPerPixel() { return 24; }
    virtual PixelFormat imgGetPixelFormat() { return PixelFormat::Rgb24; }
    virtual int imgGetDataSize() { return m_DataSize; }
    /// Bytes from one row to the next.
    virtual int imgGetStride() { return m_Stride; }

    /// Converts `area`, or the whole image, into the buffer at `position`, or at its start. What lies outside the image
    /// or beside or above the buffer's rows is left out; the buffer must have enough rows. 0 for a format that the
    /// pixels cannot be converted to.
    virtual int imgCopyRectTo(void* buffer, int stride, const imgPixelFormatRecord& format, const RECT* area,
                              const POINT* position) = 0;
    virtual int imgCopyTo(void* buffer, int stride, const imgPixelFormatRecord& format) = 0;
    /// Copies the pixels as they are: `imgGetDataSize` bytes.
    virtual int imgCopyDataTo(void* buffer) = 0;
    /// Fills the image from as many rows of 16-, 24- or 32-bit pixels. Alpha becomes 0.
    virtual int imgCopyFrom(const void* source, int stride, const imgPixelFormatRecord& format) = 0;

    virtual std::byte* imgGetData() { return m_Data.get(); }
    /// Null unless the pixels are indexes.
    virtual imgPalette* imgGetPalette() { return nullptr; }
    virtual int imgGetPaletteSize() { return 0; }
    /// 0 for an image that was not read from a file.
    virtual int imgGetSourceFileName(wchar_t* out, int size);
    virtual void imgFreeData() { m_Data.reset(); }

protected:
    explicit imgIImageFileClass(bool isRawFile) : m_IsRawFile{isRawFile} {}

    std::span<std::byte> data() const { return {m_Data.get(), m_Data ? static_cast<size_t>(m_DataSize) : 0}; }

    memArray<std::byte> m_Data;
    int m_DataSize = 0;
    int m_Stride = 0;
    const bool m_IsRawFile;
    PathBuffer m_SourceName;
};

/// Must be gone before the module unbinds.
using UniqueImage = std::unique_ptr<imgIImageFileClass>;

/// Reads a BMP, TGA, JPG, JPEG, DDS or ICO file, going by its extension. Null for any other, and when it cannot be
/// read.
UniqueImage imgOpenImageFile(const wchar_t* fileName);

/// A black Targa image of 16, 24 or 32 bits; null when it cannot be made.
UniqueImage imgCreateImage(int width, int height, int depth);
UniqueImage imgCreateImage(int size, int depth);

/// Constructs an `Image` and returns it only when it has data.
template <typename Image, typename... Arguments>
UniqueImage imgMakeImage(Arguments... arguments)
{
    UniqueImage image = std::make_unique<Image>(arguments...);
    return image && image->imgHasData() ? std::move(image) : nullptr;
}
