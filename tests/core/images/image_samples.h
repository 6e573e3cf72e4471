#pragma once

#include "core/images/image_file.h"
#include "tests/support/core_test.h"

#include <string>

// Image files laid out byte by byte, so that reader and writer cannot be wrong together.

inline std::string bytes(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

inline std::string littleEndian(int64_t value, int size)
{
    std::string text;
    for (int index = 0; index < size; ++index)
        text += static_cast<char>(value >> 8 * index);
    return text;
}

/// Entry i is blue i, green 0x40, red 255 - i, except that entry 0 is black.
inline std::string samplePalette()
{
    std::string palette = bytes({0, 0, 0, 0x77});
    for (int index = 1; index < 256; ++index)
        palette += bytes({index, 0x40, 255 - index, 0x77});
    return palette;
}

/// `rows` as they are stored: padded, bottom first. `prefix` goes before the headers and `extension` into the second.
inline std::string bmpFile(int width, int height, int bits, const std::string& rows, const std::string& prefix = "",
                           const std::string& extension = "")
{
    const std::string palette = bits == 8 ? samplePalette() : "";
    const size_t offset = prefix.size() + 54 + extension.size() + palette.size();
    return prefix + "BM" + littleEndian(offset + rows.size(), 4) + littleEndian(0, 4) + littleEndian(offset, 4) +
           littleEndian(40 + extension.size(), 4) + littleEndian(width, 4) + littleEndian(height, 4) +
           littleEndian(1, 2) + littleEndian(bits, 2) + littleEndian(0, 4) + littleEndian(rows.size(), 4) +
           std::string(16, '\0') + extension + palette + rows;
}

inline std::string iconFile(int width, int height, int bits, const std::string& rows)
{
    return bmpFile(width, height, bits, rows, bytes({0, 0, 1, 0, 1, 0}));
}

inline constexpr int kTopLeft = 0x20;

inline std::string targaFile(int width, int height, int depth, const std::string& rows, int descriptor = kTopLeft)
{
    return bytes({0, 0, 2}) + std::string(9, '\0') + littleEndian(width, 2) + littleEndian(height, 2) +
           bytes({depth, descriptor}) + rows;
}

inline UniqueImage openAs(const wchar_t* name, const std::string& file)
{
    writeFile(name, file);
    return imgOpenImageFile(name);
}

inline std::string dataOf(imgIImageFileClass& image)
{
    return {reinterpret_cast<const char*>(image.imgGetData()), static_cast<size_t>(image.imgGetDataSize())};
}
