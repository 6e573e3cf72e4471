/*
 * Checks how images convert, clip, scale and copy pixels between depths, pixel formats and raw
 * buffers. Most cases use a small text notation: draw turns letters into an image, the operation
 * runs, and look turns the result back into letters to compare. Where exact bytes matter, the
 * tests open files built in memory and compare the held data. A missing image reads as kRefused,
 * so refusals and results pass through the same comparison.
 */
#include "core/images/bitmap_image.h"
#include "core/images/image_operations.h"
#include "tests/core/images/image_samples.h"

#include <climits>

namespace {

using ImageConversions = CoreTest;
using enum PixelFormat;

const std::string kRefused = "(refused)";

/// One letter for each pixel, and "/" between rows.
using Picture = std::string;

/// An image of that depth whose every byte of a pixel is its letter.
UniqueImage draw(const Picture& picture, int bits)
{
    // Without a slash find gives npos, and the whole string is one row. For "abc/def" the width is
    // 3 and the height (7 + 1) / (3 + 1) = 2; the added 1 makes up for the slash that the last row
    // lacks.
    const int width = static_cast<int>(std::min(picture.find('/'), picture.size()));
    const int height = static_cast<int>(picture.size() + 1) / (width + 1);
    UniqueImage image = bits == 8 || bits == 24 ? imgMakeImage<imgBMPImageClass>(width, height, bits)
                                                : imgCreateImage(width, height, bits);
    for (int y = 0; y < height; ++y) {
        // The letter's index is the pixel that the byte belongs to: at 24 bits, byte 5 gives 40 /
        // 24 = 1, the second letter. Padding is not written.
        for (int byte = 0; byte < width * bits / 8; ++byte)
            image->imgGetData()[y * image->imgGetStride() + byte] =
                std::byte(picture[y * (width + 1) + byte * 8 / bits]);
    }
    return image;
}

/// The reverse of `draw`; "?" for a pixel whose bytes differ.
Picture look(const UniqueImage& image)
{
    if (!image)
        return kRefused;
    const std::string data = dataOf(*image);
    const int size = image->imgGetBitsPerPixel() / 8;
    Picture picture;
    for (int y = 0; y < image->imgGetHeight(); ++y) {
        picture += y > 0 ? "/" : "";
        for (int x = 0; x < image->imgGetWidth(); ++x) {
            const std::string pixel = data.substr(y * image->imgGetStride() + x * size, size);
            picture += pixel == std::string(size, pixel[0]) ? pixel[0] : '?';
        }
    }
    return picture;
}

TEST_F(ImageConversions, CopyOutConvertsEveryDepthToEveryFormat)
{
    // Every sample is one pixel of blue 0x10, green 0x40 and red 0xEF; five bits keep 0xE8 of that red.
    const std::string color = bytes({0x10, 0x40, 0xEF});
    // Index 0x10 picks the palette entry with blue 0x10, green 0x40 and red 255 - 16 = 0xEF, the
    // same colour as the direct samples.
    const std::string index = bytes({0x10, 0, 0, 0});
    const struct
    {
        const wchar_t* name;
        std::string file;
        int red;
        int alpha;
        bool isIndexed;
    } samples[] = {
        {L"8.bmp", bmpFile(1, 1, 8, index), 0xEF, 255, true},
        {L"24.bmp", bmpFile(1, 1, 24, color + "."), 0xEF, 255, false},
        {L"8.ico", iconFile(1, 1, 8, index), 0xEF, 0, true},
        {L"24.ico", iconFile(1, 1, 24, color + "."), 0xEF, 0, false},
        {L"16.tga", targaFile(1, 1, 16, littleEndian(0x8000 | 29 << 10 | 8 << 5 | 2, 2)), 0xE8, 255, false},
        {L"24.tga", targaFile(1, 1, 24, color), 0xEF, 255, false},
        {L"32.tga", targaFile(1, 1, 32, color + bytes({0x55})), 0xEF, 0x55, false},
    };
    for (const auto& [name, file, red, alpha, isIndexed] : samples) {
        const UniqueImage image = openAs(name, file);
        ASSERT_TRUE(image) << name;
        // Rgb332 takes the index byte itself, so only palette images can supply it. In Rgb565 the
        // reds 0xEF and 0xE8 both become 29, which lets one value serve every sample.
        const std::pair<PixelFormat, std::string> targets[] = {
            {Rgb332, isIndexed ? "\x10----" : kRefused},     {Rgb565, littleEndian(29 << 11 | 16 << 5 | 2, 2) + "---"},
            {Rgb24, bytes({0x10, 0x40, red}) + "--"},        {Argb32, bytes({0x10, 0x40, red, alpha}) + "-"},
            {Abgr32, bytes({red, 0x40, 0x10, alpha}) + "-"}, {None, kRefused},
        };
        for (const auto& [format, expected] : targets) {
            // Five bytes hold one pixel of the widest format and one spare; the dashes left over
            // prove that nothing is written past the pixel.
            std::string buffer = "-----";
            EXPECT_EQ(image->imgCopyTo(buffer.data(), 5, imgPixelFormat(format)) ? buffer : kRefused, expected)
                << name << " to " << static_cast<int>(format);
        }
    }
}

TEST_F(ImageConversions, CopyOutIsClippedToTheImageAndToTheBuffersRows)
{
    // Right and bottom of the area are exclusive. An area that starts outside the image keeps its
    // offset: from -1, -1 to 0, 0 the pixel a lands at column 1, row 1. A position of -1, -1 cuts
    // off the first row and column, so e comes first. Reversed areas copy nothing, and the last
    // case would overflow if its width were computed in int.
    const struct
    {
        RECT area;
        POINT position;
        Picture expected;
    } cases[] = {
        {{1, 0, 3, 2}, {1, 1}, "..../.bc./.ef."},
        {{1, 1, 99, 99}, {0, 0}, "ef../..../...."},
        {{-1, -1, 2, 1}, {0, 0}, "..../.ab./...."},
        {{0, 0, 3, 2}, {2, 0}, "..ab/..de/...."},
        {{0, 0, 3, 2}, {-1, -1}, "ef../..../...."},
        {{2, 0, 1, 2}, {0, 0}, "..../..../...."},
        {{0, 2, 3, 1}, {0, 0}, "..../..../...."},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, "..../..../...."},
    };
    // Both the plain copy and a conversion.
    for (const int bits : {24, 32}) {
        const UniqueImage image = draw("abc/def", bits);
        for (const auto& [area, position, expected] : cases) {
            const UniqueImage buffer = draw("..../..../....", 24);
            EXPECT_TRUE(image->imgCopyRectTo(buffer->imgGetData(), 12, imgPixelFormat(Rgb24), &area, &position));
            EXPECT_EQ(look(buffer), expected);
        }
    }
}

TEST_F(ImageConversions, CopyInFillsEveryColourDepthWithoutAlpha)
{
    // Two rows of one pixel, eight bytes apart: blue 0x10, green 0x40, red 0xE8, then black.
    const std::pair<PixelFormat, int64_t> sources[] = {
        {Rgb565, 29 << 11 | 16 << 5 | 2}, {Rgb24, 0xE84010}, {Argb32, 0x55E84010}, {Abgr32, 0x551040E8}};
    for (const auto& [format, pixel] : sources) {
        // The pixel takes up to four bytes, and the junk fills the row up to eight. A reader that
        // ignored the stride would take the junk for the second row.
        const std::string rows = littleEndian(pixel, 4) + "junk" + littleEndian(0, 4);
        const auto filled = [&](const UniqueImage& image) {
            return image->imgCopyFrom(rows.data(), 8, imgPixelFormat(format)) ? dataOf(*image) : kRefused;
        };
        SCOPED_TRACE(static_cast<int>(format));
        EXPECT_EQ(filled(draw("x/x", 24)), littleEndian(0xE84010, 8));
        // The source's alpha of 0x55 and the old x in the fourth byte both give way to zero.
        EXPECT_EQ(filled(draw("x/x", 32)), littleEndian(0xE84010, 8));
        EXPECT_EQ(filled(draw("x/x", 16)), littleEndian(29 << 10 | 8 << 5 | 2, 4));
        EXPECT_EQ(filled(imgCreateImage(1, 2, 24)), littleEndian(0xE84010, 6));
        EXPECT_EQ(filled(draw("x/x", 8)), kRefused);
    }
    EXPECT_FALSE(draw("x", 32)->imgCopyFrom("i", 1, imgPixelFormat(Rgb332)));
}

TEST_F(ImageConversions, ResizeAndCropKeepTheDepth)
{
    for (const int bits : {8, 24, 32}) {
        SCOPED_TRACE(bits);
        const UniqueImage image = draw("abcd/efgh/ijkl/mnop", bits);
        // The source pixel is found by rounding down: x * 4 / 2 gives columns 0 and 2, and at a
        // width of 6, x * 4 / 6 gives 0, 0, 1, 2, 2, 3, hence aabccd.
        EXPECT_EQ(look(imgResizeImage(image.get(), 2, 2)), "ac/ik");
        EXPECT_EQ(look(imgResizeImage(image.get(), 6, 3)), "aabccd/eefggh/iijkkl");
        EXPECT_EQ(look(imgResizeImage(image.get(), 0, 2)), kRefused);

        // The arguments are left, top, width and height, clipped to the image: a height of INT_MAX
        // ends at the last row, and a start of -1 with a width of 4 leaves columns 0 to 2. When
        // nothing remains, there is no image.
        EXPECT_EQ(look(imgCropImage(image.get(), 1, 2, 2, INT_MAX)), "jk/no");
        EXPECT_EQ(look(imgCropImage(image.get(), -1, -2, 4, 3)), "abc");
        EXPECT_EQ(look(imgCropImage(image.get(), 4, 0, 1, 1)), kRefused);
        EXPECT_EQ(look(imgCropImage(image.get(), INT_MIN, 0, INT_MIN, 1)), kRefused);
        EXPECT_EQ(imgCropImage(image.get(), 0, 0, 1, 1)->imgGetBitsPerPixel(), bits);
    }
}

TEST_F(ImageConversions, ResizeAndCropKeepThePalette)
{
    const UniqueImage image = openAs(L"a.bmp", bmpFile(2, 1, 8, "ab.."));
    for (const UniqueImage& made : {imgResizeImage(image.get(), 3, 3), imgCropImage(image.get(), 0, 0, 1, 1)})
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(made->imgGetPalette()), 1024), samplePalette());
}

TEST_F(ImageConversions, OnlyPureBlackBecomesTransparent)
{
    // Rows are stored bottom first, so the black pixel is the top one and comes first in the
    // result. The nines are padding and must not count as colour.
    const UniqueImage colors = openAs(L"24.bmp", bmpFile(1, 2, 24, bytes({1, 0, 0, 9, 0, 0, 0, 9})));
    EXPECT_EQ(dataOf(*imgConvertTo32Bit(colors.get())), bytes({0, 0, 0, 0, 1, 0, 0, 255}));
    const UniqueImage indexes = openAs(L"8.bmp", bmpFile(2, 1, 8, bytes({0, 5, 0, 0})));
    EXPECT_EQ(dataOf(*imgConvertTo32Bit(indexes.get())), bytes({0, 0, 0, 0, 5, 0x40, 250, 255}));
    EXPECT_FALSE(imgConvertTo32Bit(draw("a", 32).get()));
}

TEST_F(ImageConversions, CopyRectIsClippedToBothImages)
{
    // A negative source and a negative target are treated differently. With the source at -2 the
    // copy shifts right by 2, from column 1 to column 3. With the target at -3 the copy starts at
    // column 0, and the source still starts at c, so no source pixels are skipped.
    const struct
    {
        POINT to;
        POINT from;
        SIZE size;
        Picture expected;
    } cases[] = {
        {{1, 1}, {1, 0}, {2, 2}, "....../.bc.../.fg..."},
        {{1, 0}, {-2, -1}, {5, 2}, "....../...abc/......"},
        {{-3, -1}, {2, 0}, {9, 9}, "cd..../gh..../......"},
        {{4, 2}, {0, 0}, {INT_MAX, INT_MAX}, "....../....../....ab"},
        {{7, 0}, {0, 0}, {2, 2}, "....../....../......"},
        {{0, 0}, {5, 0}, {2, 2}, "....../....../......"},
        {{INT_MAX, 0}, {INT_MIN, 0}, {-1, 2}, "....../....../......"},
    };
    const UniqueImage source = draw("abcd/efgh", 24);
    for (const auto& [to, from, size, expected] : cases) {
        const UniqueImage target = draw("....../....../......", 24);
        EXPECT_TRUE(imgCopyRect(target.get(), source.get(), to.x, to.y, from.x, from.y, size.cx, size.cy));
        EXPECT_EQ(look(target), expected);
    }
}

TEST_F(ImageConversions, CopyRectMayOverlapWithinOneImage)
{
    const UniqueImage image = draw("abc/def/ghi", 24);
    // Clipping leaves ab and de, which move one row down. Copied from the top, row 1 would be
    // overwritten before it is read, and the last row would become gda.
    imgCopyRect(image.get(), image.get(), 1, 1, 0, 0, 3, 3);
    EXPECT_EQ(look(image), "abc/dab/gde");
    // Upwards the danger is reversed: starting from the bottom would replace dab before it reaches
    // the first row.
    imgCopyRect(image.get(), image.get(), 0, 0, 0, 1, 3, 3);
    EXPECT_EQ(look(image), "dab/gde/gde");
}

TEST_F(ImageConversions, OperationsRefuseWhatHoldsNoUsablePixels)
{
    const UniqueImage usable = draw("ab", 24);
    const UniqueImage unusable[] = {nullptr, openAs(L"a.jpg", "bytes"), draw("ab", 16), draw("ab", 24)};
    unusable[3]->imgFreeData();
    for (const UniqueImage& image : unusable) {
        EXPECT_FALSE(imgResizeImage(image.get(), 1, 1));
        EXPECT_FALSE(imgCropImage(image.get(), 0, 0, 1, 1));
        EXPECT_FALSE(imgConvertTo32Bit(image.get()));
        EXPECT_FALSE(imgCopyRect(usable.get(), image.get(), 0, 0, 0, 0, 1, 1));
        EXPECT_FALSE(imgCopyRect(image.get(), usable.get(), 0, 0, 0, 0, 1, 1));
    }
}

} // namespace
