#pragma once

#include "tests/support/catalogs.h"

#include <map>

// The fields of the file formats, to lay files out by hand.

template <typename Integer>
std::string little(Integer value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

inline std::string utf16(std::wstring text, size_t paddedLength = 0)
{
    text.resize(std::max(text.size() + 1, paddedLength));
    return utf16File(text).substr(2);
}

/// One of every kind of entry. From release 1 to release 2 some stay, some change, one goes and some are new.
inline CatalogContents sampleRelease(int release)
{
    const std::string mark = std::to_string(release);
    std::string image;
    for (int row = 0; row < 9; ++row)
        image += std::string(128, static_cast<char>('a' + row % 4));
    const std::string keys = "Flaps=1\r\nFlaps=2\r\nFlaps=3\r\nFlaps=4\r\n";
    return {
        {L"MENU\\BACK.BMP", image + "x"},
        {L"SKIN.DDS", image + mark},
        {L"WING.LOD", std::string(300, '\0') + mark},
        {L"PHOTO.JPG", "photo" + mark},
        {L"COPY.JPG", "photo" + mark},
        {L"PLANE.INI",
         utf16File(L"Flaps=1\r\nFlaps=2\r\nFlaps=3\r\nFlaps=4\r\nName=\u00E9" + std::to_wstring(release))},
        {L"KEPT.LST", keys},
        {L"GLOW.FX", keys + mark},
        {L"MARKERS.LST", "one\1two\2" + mark},
        {L"TINY.FX", mark},
        {L"README", "no extension"},
        {release == 1 ? L"GONE.TXT" : L"NEW.TXT", "text of " + mark},
    };
}

/// A catalog's bytes without the header flag that every reader decides afresh.
inline std::string readCatalogBytes(const std::filesystem::path& path)
{
    std::string bytes = readFile(path);
    bytes.at(offsetof(CatalogHeader, flags)) &= ~kCatalogNameRangeFilter;
    return bytes;
}

/// The files directly in a folder, with their bytes.
inline std::map<std::wstring, std::string> snapshot(const std::filesystem::path& folder = L".")
{
    std::map<std::wstring, std::string> files;
    for (const std::wstring& name : listFolder(folder)) {
        if (is_regular_file(folder / name))
            files[name] = readFile(folder / name);
    }
    return files;
}

/// The lines of a report or log, which must be UTF-16 with CR LF.
inline std::vector<std::wstring> readLines(const std::filesystem::path& path)
{
    const std::string bytes = readFile(path);
    std::wstring_view text{reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
    if (!text.starts_with(L'\uFEFF') || !text.ends_with(L"\r\n"))
        throw std::runtime_error{"not a UTF-16 text"};
    std::vector<std::wstring> lines;
    for (text.remove_prefix(1); !text.empty(); text.remove_prefix(lines.back().size() + 2))
        lines.emplace_back(text.substr(0, text.find(L"\r\n")));
    return lines;
}

inline const std::wstring kSeparatorLine(70, L'-');
inline const std::wstring kFailedLine = L"*************************** PATCH FAILED! ****************************";
