// Packs the sample catalogs during the build: pack_catalog CATALOG plain|protected STAMP FILE...
//
// Files are stored under their names alone. A PNG file is stored as a BMP file, or as a TGA file when it is partly
// transparent. The game can read those, but they would be too large to keep in the repository.

#include "core/files/catalog.h"
#include "core/images/bitmap_image.h"
#include "core/services/core_services.h"
#include "standin/graphics/png_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool saveBitmap(const standin::Picture& picture, const fs::path& path)
{
    imgBMPImageClass image{picture.width, picture.height, 24};
    const int stride = picture.width * static_cast<int>(sizeof(uint32_t));
    return image.imgCopyFrom(picture.pixels.data(), stride, imgPixelFormat(PixelFormat::Argb32)) &&
           image.imgSave(path.c_str());
}

bool saveTarga(const standin::Picture& picture, const fs::path& path)
{
    const UniqueImage image = imgCreateImage(picture.width, picture.height, 32);
    if (!image)
        return false;
    // The pixels are laid out alike, and `imgCopyFrom` would drop their alpha.
    std::memcpy(image->imgGetData(), picture.pixels.data(), image->imgGetDataSize());
    return image->imgSave(path.c_str());
}

/// Returns the file that it wrote in `folder`.
fs::path convert(const fs::path& png, const fs::path& folder)
{
    const auto picture = standin::readPng(png.c_str());
    if (!picture)
        throw std::runtime_error{"cannot read " + png.string()};
    const bool isOpaque = std::ranges::min(picture->pixels) >= standin::kOpaqueBlack;
    const fs::path path = folder / png.filename().replace_extension(isOpaque ? L"BMP" : L"TGA");
    if (!(isOpaque ? saveBitmap : saveTarga)(*picture, path))
        throw std::runtime_error{"cannot write " + path.string()};
    return path;
}

/// With a drive and backslashes, whatever the build system wrote.
fs::path fullPath(const wchar_t* argument)
{
    return fs::absolute(argument).make_preferred();
}

void pack(const fs::path& path, bool isProtected, int32_t stamp, std::span<wchar_t*> files)
{
    const ScopedCoreServices services;
    const fs::path converted = fs::absolute(path.stem());
    fs::create_directories(converted);
    fs::create_directories(path.parent_path());

    fmgCatalogClass catalog;
    for (const wchar_t* file : files) {
        const fs::path source = fullPath(file);
        catalog.fmgAddCatalogFile((source.extension() == L".png" ? convert(source, converted) : source).c_str());
    }
    // The writer leaves out what it cannot open.
    if (!catalog.fmgWriteCatalog(path.c_str(), isProtected, stamp) ||
        fmgCatalogClass{path.c_str()}.fmgGetEntryCount() != std::ssize(files))
        throw std::runtime_error{"cannot pack every file into " + path.string()};
}

} // namespace

int wmain(int count, wchar_t** arguments)
try {
    if (count < 5)
        throw std::runtime_error{"usage: pack_catalog CATALOG plain|protected STAMP FILE..."};
    pack(fullPath(arguments[1]), strView(arguments[2]) == L"protected", std::stoi(arguments[3]),
         {arguments + 4, arguments + count});
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pack_catalog: %s\n", error.what());
    return 1;
}
