#pragma once

// Catalogs laid out byte by byte, with nothing taken from the code under test.

#include <array>
#include <string>

class Laid
{
public:
    Laid& bytes(std::string_view bytes)
    {
        m_Bytes += bytes;
        return *this;
    }
    Laid& int16(int value) { return bytes({std::array{char(value), char(value >> 8)}.data(), 2}); }
    Laid& int32(int value) { return int16(value).int16(value >> 16); }
    Laid& ansi(const std::string& text) { return int32(int(text.size()) + 1).bytes({text.c_str(), text.size() + 1}); }

    Laid& text(std::wstring_view text, int lengthOffset = 0, int shift = 0)
    {
        int32(2 * int(text.size()) + 2 + lengthOffset);
        for (const wchar_t unit : text)
            int16(unit + shift);
        return int16(shift);
    }

    Laid& header(int version, int flags, int files, int extensions, int dataSize)
    {
        bytes({"C\0A\0T\0\0\0", 8});
        return int16(version).int16(flags).int32(files).int32(extensions).int32(dataSize);
    }

    operator std::string() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

inline std::string oldFormatCatalog()
{
    Laid laid;
    laid.bytes(std::string{"cat"} + std::string(13, '\0')).int32(3).int32(2).int32(12);
    laid.int32(92).ansi("a.txt").int32(95).ansi("menu\\b.bmp").int32(99).ansi("\xE9.txt");
    laid.ansi("txt").ansi("bmp");
    return laid.bytes(".onefourfiver");
}

/// The first record is at 24, the second at 48, the extension at 96 and the data at 108.
inline std::string version1Catalog()
{
    Laid laid;
    laid.header(1, 0, 3, 1, 7);
    laid.int32(108).int32(3).text(L"A.TXT").int32(111).int32(4).text(L"B.TXT").int32(108).int32(3).text(L"C.TXT");
    return laid.text(L"TXT").bytes("onefour");
}

/// The key that each version makes from the seeds and the file count of `protectedCatalog`.
struct LaidKey
{
    int version;
    int count, size, position, nameLength, name, ownName, stamp, odd, even;
};

inline constexpr LaidKey kLaidKeys[] = {
    {2, 610179, 12088, 14205, 12740, 10131, 2815, 13119, 0, 0},
    {3, 1042768, 1785, 7743, 3319, 11883, 2091, 13173, 0, 0},
    {4, 22014, 9865, 14147, 14792, 15323, 672, 3563, 183, 9},
};

/// "P.CAT" with the stamp 77. Its 35 files are "A.FX" with "abcdefg", and "00.TXT" to "33.TXT", which share "12345".
inline std::string protectedCatalog(const LaidKey& key)
{
    constexpr int kDataStart = 44 + 16 + 22 + 34 * 26 + 10 + 12;
    Laid laid;
    laid.header(key.version, 2, 35 + key.count, 2, 12);
    laid.int32(1).int32(int(0x9E3779B9)).int32(0x7F4A7C15).int32(4).int32(77 + key.stamp);
    laid.text(L"P.CAT", 0, key.ownName);
    laid.int32(kDataStart + key.position).int32(7 + key.size).text(L"A.FX", key.nameLength, key.name);
    for (int file = 0; file < 34; ++file) {
        const std::wstring name = std::to_wstring(100 + file).substr(1) + L".TXT";
        laid.int32(kDataStart + 7 + key.position).int32(5 + key.size).text(name, key.nameLength + 1 + file, key.name);
    }
    laid.text(L"FX", key.nameLength + 3, key.name).text(L"TXT", key.nameLength + 4, key.name);
    const std::string effect = {char('d' + key.odd), char('e' + key.even), 'f', 'g', char('a' + key.even),
                                char('b' + key.odd), char('c' + key.even)};
    return laid.bytes(effect).bytes("34512");
}
