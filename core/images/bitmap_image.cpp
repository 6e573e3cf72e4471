/*
 * Loads BMP data, bare or behind an icon header, into one block of top-down rows, makes blank
 * images in the same layout, and saves either as a BMP. The file constructors hand a reader over
 * the whole file to `read`. Both `read` and `makeBlank` get their rows from `allocateRows` and end
 * with `describeOwnLayout`, which needs the bit count and data size already set. A failed load
 * leaves neither data nor a source name.
 */
#include "core/images/bitmap_image.h"

#include "core/files/created_file.h"
#include "core/files/managed_file.h"
#include "core/platform/byte_reader.h"

#include <algorithm>

namespace {

constexpr WORD kSignature = 'B' | 'M' << 8;

struct IconHeader
{
    static constexpr int16_t kIconType = 1;

    int16_t reserved;
    int16_t type;
    int16_t count;
};

static_assert(sizeof(BITMAPFILEHEADER) == 14 && sizeof(BITMAPINFOHEADER) == 40 && sizeof(IconHeader) == 6);

/// 0 for a width or depth that no image can have.
int64_t paddedRowSize(int width, int bits)
{
    // Rounds the bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
    // 32 * 4 gives 16 bytes.
    return width > 0 && (bits == 8 || bits == 24) ? (int64_t{width} * bits + 31) / 32 * 4 : 0;
}

/// Later versions of the header are longer, and push the palette back. The size counts only when there is room for
/// that.
void skipHeaderExtension(ByteReader& file, const BITMAPFILEHEADER& fileHeader, const BITMAPINFOHEADER& header)
{
    const int64_t extension = int64_t{header.biSize} - int64_t{sizeof header};
    // A 124-byte header has 84 extra bytes. In a plain BMP the position is 54 here, so they are
    // skipped if the pixels start at 54 + 84 + 1024 = 1162 or later.
    if (extension > 0 && uint64_t{file.position()} + extension + sizeof(imgPalette) <= fileHeader.bfOffBits)
        file.skip(extension);
}

} // namespace

int imgBitmapImageClass::imgSave(const wchar_t* fileName)
{
    if (!m_Data)
        return 0;
    CreatedFile file{fileName};
    bool written = file.write(bytesOf(m_FileHeader)) && file.write(bytesOf(m_Info.header)) &&
                   (!isIndexed() || file.write(bytesOf(m_Info.palette)));
    // BMP stores the bottom row first, while row 0 here is the top one.
    for (int y = imgGetHeight() - 1; written && y >= 0; --y)
        written = file.write(row(y));
    return written;
}

PixelFormat imgBitmapImageClass::imgGetPixelFormat()
{
    if (isIndexed())
        return PixelFormat::Palette8;
    return imgGetBitsPerPixel() == 24 ? PixelFormat::Rgb24 : PixelFormat::None;
}

bool imgBitmapImageClass::read(ByteReader& file, TopRow topRow)
{
    const auto fileSize = static_cast<int64_t>(file.position() + file.remaining());
    const auto fileHeader = file.read<BITMAPFILEHEADER>();
    Info info{file.read<BITMAPINFOHEADER>(), {}};
    if (info.header.biBitCount == 8) {
        skipHeaderExtension(file, fileHeader, info.header);
        info.palette = file.read<imgPalette>();
    } else {
        imgDefaultPalette(info.palette);
    }
    // The palette read takes 256 entries even if the file has fewer, and may run into the pixels,
    // so the position is set afresh.
    file.seek(fileHeader.bfOffBits);

    // Even a row that may be short must fit the file, or a few bytes could claim a single row of gigabytes.
    const int64_t stride = paddedRowSize(info.header.biWidth, info.header.biBitCount);
    if (!file.ok() || stride == 0 || stride > fileSize)
        return false;
    const int height = info.header.biHeight;
    const int64_t wholeRows = topRow == TopRow::Whole ? height : int64_t{height} - 1;
    // `allocateRows` refuses a height of zero or less, so a file with a negative height is not
    // loaded.
    if (!file.holds(wholeRows, static_cast<size_t>(stride)) || !allocateRows(stride, height))
        return false;

    // Only row 0, read last, can find fewer than `stride` bytes left; the block starts out zeroed,
    // so nothing needs filling in.
    for (int y = height - 1; y >= 0; --y)
        std::ranges::copy(file.take(std::min<int64_t>(stride, file.remaining())), row(y).begin());
    m_FileHeader = fileHeader;
    m_Info = info;
    describeOwnLayout();
    return true;
}

void imgBitmapImageClass::makeBlank(int width, int height, int bits)
{
    // A depth other than 8 or 24 gives a row size of 0, which `allocateRows` refuses, so the image
    // stays without data.
    if (!allocateRows(paddedRowSize(width, bits), height))
        return;
    m_Info.header.biWidth = width;
    m_Info.header.biHeight = height;
    m_Info.header.biBitCount = static_cast<WORD>(bits);
    m_Info.header.biSizeImage = m_DataSize;
    imgDefaultPalette(m_Info.palette);
    describeOwnLayout();
}

// The headers are saved and are handed to GDI, so they must describe what is held, not the file it came from.
void imgBitmapImageClass::describeOwnLayout()
{
    BITMAPINFOHEADER& header = m_Info.header;
    const DWORD colors = isIndexed() ? imgGetPaletteSize() : 0;
    header.biSize = sizeof header;
    header.biPlanes = 1;
    header.biCompression = BI_RGB;
    header.biClrUsed = std::min(header.biClrUsed, colors);

    m_FileHeader.bfType = kSignature;
    // 14 + 40 = 54 for 24 bits, and 54 + 256 * 4 = 1078 for 8 bits.
    m_FileHeader.bfOffBits = sizeof m_FileHeader + sizeof header + colors * sizeof(RGBQUAD);
    m_FileHeader.bfSize = m_FileHeader.bfOffBits + m_DataSize;
}

imgBMPImageClass::imgBMPImageClass(const wchar_t* fileName)
{
    const auto bytes = readWholeFile(fileName);
    if (!bytes)
        return;
    ByteReader file{*bytes};
    if (read(file, TopRow::MayBeShort))
        m_SourceName = fileName;
}

imgIconImageClass::imgIconImageClass(const wchar_t* fileName)
{
    const auto bytes = readWholeFile(fileName);
    if (!bytes)
        return;
    ByteReader file{*bytes};
    const auto header = file.read<IconHeader>();
    if (header.type == IconHeader::kIconType && header.count != 0 && read(file, TopRow::Whole))
        m_SourceName = fileName;
}
