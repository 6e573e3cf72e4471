#pragma once

#include "core/images/pixel_image.h"

/// An uncompressed true-colour Targa image of 16, 24 or 32 bits. It is saved in the row and pixel order it was read in.
class imgTargaImageClass final : public imgPixelImageClass
{
public:
    explicit imgTargaImageClass(const wchar_t* fileName);

    /// A black image.
    imgTargaImageClass(int width, int height, int depth);
    imgTargaImageClass(int size, int depth) : imgTargaImageClass{size, size, depth} {}

    int imgSave(const wchar_t* fileName) override;

    int imgGetWidth() override { return m_Header.width; }
    int imgGetHeight() override { return m_Header.height; }
    int imgGetBitsPerPixel() override { return m_Header.depth; }
    PixelFormat imgGetPixelFormat() override;

private:
    struct Header
    {
        uint8_t idLength = 0;
        uint8_t colorMapType = 0;
        uint8_t imageType = 0;
        uint8_t colorMap[5]{};
        uint16_t xOrigin = 0;
        uint16_t yOrigin = 0;
        uint16_t width = 0;
        uint16_t height = 0;
        uint8_t depth = 0;
        uint8_t descriptor = 0;

        int pixelSize() const { return depth / 8; }
        int rowSize() const { return width * pixelSize(); }
    };
    static_assert(sizeof(Header) == 18);

    AlphaRule alphaRule() const override { return AlphaRule::Keep; }

    /// The row that comes `index`th in the file.
    std::span<std::byte> storedRow(int index) const;
    /// Copies a row from the file's pixel order to ours, or back.
    void reorderRow(std::span<const std::byte> from, std::span<std::byte> to) const;

    Header m_Header;
};
