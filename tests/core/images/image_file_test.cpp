/*
 * Checks that bitmaps, icons and Targas load into one layout, top row first, and that saving gives
 * back the expected bytes. The tests build files in memory and open them with openAs; saved then
 * writes the image to a fixed name and reads that file back. JPG and DDS files are not decoded but
 * kept as raw bytes. The last test feeds truncated and altered files to checkDamagedFile, which
 * puts whatever loads through copying, resizing, cropping, converting and saving.
 */
#include "core/files/file_manager_interface.h"
#include "core/images/bitmap_image.h"
#include "core/images/image_operations.h"
#include "core/images/raw_image.h"
#include "tests/core/images/image_samples.h"
#include "tests/support/catalogs.h"

#include <climits>
#include <random>

namespace {

using ImageFiles = CoreTest;

// Three 24-bit pixels and their padding.
const std::string kTop = "AAABBBCCC...";
const std::string kBottom = "xxxyyyzzz...";

std::wstring sourceNameOf(imgIImageFileClass& image)
{
    PathBuffer name;
    return image.imgGetSourceFileName(name.data(), name.capacity()) ? name.c_str() : L"(none)";
}

std::string saved(imgIImageFileClass& image)
{
    return image.imgSave(L"saved") ? readFile("saved") : "(failed)";
}

TEST_F(ImageFiles, BmpIsHeldTopRowFirstAndSavedAsItWas)
{
    const std::string file = bmpFile(3, 2, 24, kBottom + kTop);
    const UniqueImage image = openAs(L"Picture.bmp", file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->imgGetWidth(), 3);
    EXPECT_EQ(image->imgGetHeight(), 2);
    EXPECT_EQ(image->imgGetStride(), 12);
    EXPECT_EQ(image->imgGetPixelFormat(), PixelFormat::Rgb24);
    EXPECT_EQ(image->imgGetPalette(), nullptr);
    EXPECT_EQ(sourceNameOf(*image), L"Picture.bmp");
    EXPECT_EQ(saved(*image), file);

    std::string copy(24, '\0');
    EXPECT_TRUE(image->imgCopyDataTo(copy.data()));
    EXPECT_EQ(copy, kTop + kBottom);
}

TEST_F(ImageFiles, IconsAndLongHeadersAreSavedAsPlainBmp)
{
    const std::string rows = "cd..ab..";
    const std::pair<const wchar_t*, std::string> files[] = {
        {L"plain.bmp", bmpFile(2, 2, 8, rows)},
        {L"long.bmp", bmpFile(2, 2, 8, rows, "", std::string(84, 'h'))},
        {L"icon.ico", iconFile(2, 2, 8, rows)},
    };
    for (const auto& [name, file] : files) {
        const UniqueImage image = openAs(name, file);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->imgGetPixelFormat(), PixelFormat::Palette8);
        EXPECT_EQ(dataOf(*image), "ab..cd..");
        // The 84 extra header bytes and the icon's six-byte prefix are both gone, so the three
        // files save alike.
        EXPECT_EQ(saved(*image), files[0].second) << name;
    }
}

TEST_F(ImageFiles, TheHeaderForDrawingDescribesWhatIsHeldWhateverTheFileClaimed)
{
    std::string file = bmpFile(1, 2, 8, "a...b...");
    const std::string headerAndPalette = file.substr(14, 40 + 1024);
    // Offset 14 is the size field of the info header and offset 30 its compression. The expected
    // bytes were taken before this damage, so the held header has to describe the loaded pixels
    // and not repeat the file's claims.
    file.replace(14, 4, littleEndian(0x7000'0000, 4));
    file.replace(30, 4, littleEndian(BI_RLE8, 4));
    writeFile("odd.bmp", file);
    const imgBMPImageClass image{L"odd.bmp"};
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.imgGetBitmapInfo()), 40 + 1024), headerAndPalette);
}

TEST_F(ImageFiles, TheRestOfAShortTopRowIsZero)
{
    // The top row is the last in the file, so a cut end costs only that row: 4 of its 12 bytes are
    // there, and the other 8 become zeros.
    const UniqueImage image = openAs(L"short.bmp", bmpFile(3, 2, 24, kBottom + "AAAB"));
    ASSERT_TRUE(image);
    EXPECT_EQ(dataOf(*image), "AAAB" + std::string(8, '\0') + kBottom);
}

TEST_F(ImageFiles, TargaIsHeldTopLeftFirstFromEveryOriginAndSavedAsItWas)
{
    // Bit 0x10 means right to left and bit 0x20 top to bottom; 0x31 has both, and its lowest bit
    // does not affect the order. The four files are held alike, yet saving has to put rows and
    // columns back in the file's own order.
    const std::pair<int, const char*> origins[] = {
        {0x00, "DdEeFfAaBbCc"}, {0x10, "FfEeDdCcBbAa"}, {0x20, "AaBbCcDdEeFf"}, {0x31, "CcBbAaFfEeDd"}};
    for (const auto& [descriptor, rows] : origins) {
        const std::string file = targaFile(3, 2, 16, rows, descriptor);
        const UniqueImage image = openAs(L"picture.TGA", file);
        ASSERT_TRUE(image) << descriptor;
        EXPECT_EQ(dataOf(*image), "AaBbCcDdEeFf") << descriptor;
        EXPECT_EQ(image->imgGetStride(), 6);
        EXPECT_EQ(saved(*image), file) << descriptor;
    }
}

TEST_F(ImageFiles, ATargaIdTextIsNotTakenForPixels)
{
    // The first header byte is the length of a text before the pixels. A length of 4 skips "note",
    // but when only BGR follows, skipping 4 bytes would leave no pixel, so these bytes are taken
    // as the pixel. Saving drops the text and its length.
    for (const char* afterHeader : {"noteBGR", "BGR"}) {
        const UniqueImage image = openAs(L"id.tga", targaFile(1, 1, 24, afterHeader).replace(0, 1, bytes({4})));
        ASSERT_TRUE(image);
        EXPECT_EQ(saved(*image), targaFile(1, 1, 24, "BGR"));
    }
}

TEST_F(ImageFiles, BlankImagesAreSavedWithTheirOwnHeaders)
{
    // One size makes a square, here 3 by 3 with 12 bytes a row, hence 36 zeros.
    imgBMPImageClass bitmap{3, 24};
    EXPECT_EQ(saved(bitmap), bmpFile(3, 3, 24, std::string(36, '\0')));
    EXPECT_EQ(sourceNameOf(bitmap), L"(none)");
    EXPECT_EQ(saved(*imgCreateImage(3, 2, 32)), targaFile(3, 2, 32, std::string(24, '\0')));
    EXPECT_FALSE(bitmap.imgSave(L"no folder\\picture.bmp"));

    // In 32 bits 65537 squared wraps to 131073, so a product taken in int would look like a small,
    // valid size.
    for (const auto [width, height, bits] : {std::array{4, 4, 12}, {0, 4, 24}, {4, -1, 24}, {65537, 65537, 24}}) {
        EXPECT_FALSE(imgBMPImageClass(width, height, bits).imgHasData());
        EXPECT_FALSE(imgCreateImage(width, height, bits));
    }
}

TEST_F(ImageFiles, JpgAndDdsAreKeptAsTheirBytes)
{
    // The zero, the line feed and 0x1A could end or change the data if it were handled as text.
    const std::string file = bytes({0xFF, 0, '\n', 0x1A, 7});
    for (const auto& [name, bits] : {std::pair{L"a.jpeg", 24}, {L"b.JPG", 24}, {L"c.dds", 32}}) {
        const UniqueImage image = openAs(name, file);
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(image->imgIsRawFile());
        EXPECT_EQ(image->imgGetWidth(), 0);
        EXPECT_EQ(image->imgGetBitsPerPixel(), bits);
        EXPECT_EQ(sourceNameOf(*image), name);
        EXPECT_EQ(saved(*image), file);
    }
}

TEST_F(ImageFiles, ComeFromCatalogsTooButNotInPart)
{
    writeCatalog(L"Pictures.CAT", {{L"a.bmp", bmpFile(3, 1, 24, kTop)}, {L"b.jpg", std::string(10'000, 'j')}});
    ASSERT_TRUE(g_Binding.files->fmgOpenCatalog(L"Pictures.CAT", kPriorityFixed));
    EXPECT_TRUE(imgOpenImageFile(L"a.bmp"));
    EXPECT_TRUE(imgOpenImageFile(L"b.jpg"));

    g_Binding.files->fmgCloseAllCatalogHandles();
    // The catalog is now shorter than the 10,000 bytes of b.jpg, so a partial read has to count as
    // no data.
    std::filesystem::resize_file("Pictures.CAT", 5'000);
    EXPECT_FALSE(imgJPGImageClass{L"b.jpg"}.imgHasData());
}

TEST_F(ImageFiles, AnImageWithoutDataLeavesAnExistingFileAlone)
{
    writeFile("saved", "earlier");
    const std::pair<const wchar_t*, std::string> files[] = {
        {L"a.bmp", bmpFile(3, 1, 24, kTop)}, {L"b.tga", targaFile(1, 1, 24, "BGR")}, {L"c.jpg", "bytes"}};
    for (const auto& [name, file] : files) {
        const UniqueImage image = openAs(name, file);
        image->imgFreeData();
        // The save has to fail before it touches its target, since creating the file anew would
        // already empty it.
        EXPECT_FALSE(image->imgSave(L"saved")) << name;
    }
    EXPECT_EQ(readFile("saved"), "earlier");
}

TEST_F(ImageFiles, RefusesWhatItCannotRead)
{
    // The extension chooses the reader, so a sound bitmap named png is refused. A short top row,
    // which a bmp may have, is refused in an ico. The one vast row is a top row too, but 12 bytes
    // do not account for its 300 million.
    const std::pair<const wchar_t*, std::string> files[] = {
        {L"other type.png", bmpFile(3, 1, 24, kTop)},
        {L"32 bits.bmp", bmpFile(3, 1, 32, kTop)},
        {L"top down.bmp", bmpFile(3, -1, 24, kTop)},
        {L"no rows.bmp", bmpFile(3, 0, 24, kTop)},
        {L"no columns.bmp", bmpFile(0, 1, 24, kTop)},
        {L"short lower row.bmp", bmpFile(3, 2, 24, "xxxyyyzzz")},
        {L"one vast row.bmp", bmpFile(100'000'000, 1, 24, kTop)},
        {L"vast.bmp", bmpFile(INT_MAX, INT_MAX, 24, kTop)},
        {L"short palette.bmp", bmpFile(1, 1, 8, "a...").substr(0, 500)},
        {L"short top row.ico", iconFile(3, 2, 24, kBottom + "AAAB")},
        {L"cursor.ico", iconFile(3, 1, 24, kTop).replace(2, 1, bytes({2}))},
        {L"no pictures.ico", iconFile(3, 1, 24, kTop).replace(4, 1, bytes({0}))},
        {L"compressed.tga", targaFile(1, 1, 24, "BGR").replace(2, 1, bytes({10}))},
        {L"8 bits.tga", targaFile(1, 1, 8, "BGR")},
        {L"no columns.tga", targaFile(0, 1, 24, "BGR")},
        {L"short.tga", targaFile(1, 2, 24, "BGRBG")},
        {L"empty.dds", ""},
    };
    for (const auto& [name, file] : files)
        EXPECT_FALSE(openAs(name, file)) << name;

    imgBMPImageClass missing{L"missing.bmp"};
    EXPECT_FALSE(missing.imgHasData());
    EXPECT_EQ(sourceNameOf(missing), L"(none)");
}

/// Whatever loads must be no larger than its file explains, and must stand being used in every way.
void checkDamagedFile(const wchar_t* name, const std::string& file, int& loaded)
{
    const UniqueImage image = openAs(name, file);
    if (!image)
        return;
    ++loaded;
    const int width = image->imgGetWidth();
    const int height = image->imgGetHeight();
    // Filling up a short top row may make the data larger than the file, but not more than
    // twofold.
    ASSERT_LE(image->imgGetDataSize(), 2 * std::ssize(file));
    ASSERT_EQ(image->imgGetDataSize(), image->imgGetStride() * height);
    ASSERT_GE(image->imgGetStride(), width * image->imgGetBitsPerPixel() / 8);

    std::vector<uint32_t> pixels(width * height);
    ASSERT_TRUE(image->imgCopyTo(pixels.data(), width * 4, imgPixelFormat(PixelFormat::Abgr32)));
    imgResizeImage(image.get(), 7, 5);
    imgCropImage(image.get(), 1, 1, 100, 100);
    imgConvertTo32Bit(image.get());

    // The reader is chosen by extension, and an icon is saved as a bitmap, so its copy must be
    // named bmp.
    const wchar_t* copyName = pathHasExtension(name, L"tga") ? L"copy.tga" : L"copy.bmp";
    ASSERT_TRUE(image->imgSave(copyName));
    const UniqueImage copy = imgOpenImageFile(copyName);
    ASSERT_TRUE(copy);
    ASSERT_EQ(dataOf(*copy), dataOf(*image));
}

TEST_F(ImageFiles, TruncatedAndMutatedFilesAreRefusedOrSound)
{
    // These 24 bytes fill each sample exactly: 2 rows of 12 bytes or 3 rows of 8.
    const std::string rows = kTop + kBottom;
    const std::pair<const wchar_t*, std::string> samples[] = {
        {L"a.bmp", bmpFile(3, 2, 24, rows)},      {L"b.bmp", bmpFile(5, 3, 8, rows)},
        {L"c.ico", iconFile(3, 2, 24, rows)},     {L"d.tga", targaFile(4, 3, 16, rows, 0x10)},
        {L"e.tga", targaFile(2, 3, 32, rows, 0)},
    };
    constexpr size_t kHeaderBytes = 60;
    constexpr int kTellingBytes[] = {0, 1, 2, 8, 16, 24, 32, 0x7F, 0x80, 0xFF};
    std::mt19937 random{2026};

    for (const auto& [name, sample] : samples) {
        int loaded = 0;
        for (size_t size = 0; size < sample.size(); ++size) {
            // Every length is tried within the first 60 bytes and the last 48. What this skips is
            // the middle of the long palette in b.bmp.
            if (size <= kHeaderBytes || size + 2 * rows.size() >= sample.size()) {
                ASSERT_NO_FATAL_FAILURE(checkDamagedFile(name, sample.substr(0, size), loaded)) << name << " " << size;
            }
        }
        for (int round = 0; round < 120; ++round) {
            std::string file = sample;
            for (int change = 0; change <= round % 3; ++change) {
                // Odd rounds write a random byte, even rounds one of the listed values, which are
                // likelier to matter in size and depth fields.
                const auto value = round % 2 ? random() : kTellingBytes[random() % std::size(kTellingBytes)];
                file[random() % std::min(kHeaderBytes, file.size())] = static_cast<char>(value);
            }
            ASSERT_NO_FATAL_FAILURE(checkDamagedFile(name, file, loaded)) << name << " round " << round;
        }
        // Without this, a reader that refused everything would pass.
        EXPECT_GT(loaded, 25) << name;
    }
}

} // namespace
