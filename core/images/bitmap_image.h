#pragma once

#include "core/images/pixel_image.h"

class ByteReader;

/// Uncompressed 8- or 24-bit pixels in the BMP layout, with rows padded to four bytes.
class imgBitmapImageClass : public imgPixelImageClass
{
public:
    /// Always writes a BMP file.
    int imgSave(const wchar_t* fileName) override;

    int imgGetWidth() override { return m_Info.header.biWidth; }
    int imgGetHeight() override { return m_Info.header.biHeight; }
    int imgGetBitsPerPixel() override { return m_Info.header.biBitCount; }
    PixelFormat imgGetPixelFormat() override;
    imgPalette* imgGetPalette() override { return isIndexed() ? &m_Info.palette : nullptr; }
    int imgGetPaletteSize() override { return static_cast<int>(m_Info.palette.size()); }

    /// Header and palette, to draw the data with. The height is positive although the top row comes first, so the
    /// caller has to flip the picture.
    const BITMAPINFO* imgGetBitmapInfo() const { return reinterpret_cast<const BITMAPINFO*>(&m_Info); }

protected:
    enum class TopRow
    {
        Whole,
        MayBeShort
    };

    /// Reads from the BMP headers on. The reader spans the whole file, which the pixel offset counts in.
    bool read(ByteReader& file, TopRow topRow);
    void makeBlank(int width, int height, int bits);

private:
    struct Info
    {
        BITMAPINFOHEADER header;
        imgPalette palette;
    };

    bool isIndexed() const { return m_Info.header.biBitCount == 8; }
    void describeOwnLayout();

    BITMAPFILEHEADER m_FileHeader{};
    Info m_Info{};
};

class imgBMPImageClass final : public imgBitmapImageClass
{
public:
    /// The file may end within its last row, the picture's top row, whose rest is then zero.
    explicit imgBMPImageClass(const wchar_t* fileName);

    /// A black image of 8 or 24 bits, with the default palette.
    imgBMPImageClass(int width, int height, int bits) { makeBlank(width, height, bits); }
    imgBMPImageClass(int size, int bits) : imgBMPImageClass{size, size, bits} {}

private:
    AlphaRule alphaRule() const override { return AlphaRule::Opaque; }
};

/// A BMP file behind a six-byte icon header; not the usual icon file with its directory. Copies get alpha 0.
class imgIconImageClass final : public imgBitmapImageClass
{
public:
    explicit imgIconImageClass(const wchar_t* fileName);

private:
    AlphaRule alphaRule() const override { return AlphaRule::Zero; }
};
