/*
 * Decides whether a catalog can be rebuilt from its header, its largest entry size and its table,
 * and under which file name. The title form of readDirectory tries the extensions that the rebuild
 * allows and hands each full name to the other form, which decodes the directory from storedHeader
 * and the table and checks it. A directory that passes carries the transformed flag on its
 * entries, so code that writes them later need not look at names again. Titles must pass isBare
 * before fileName is called, because fileName reads the text up to its first zero.
 */
#include "tools/catalog/catalog_image.h"

#include "core/platform/byte_reader.h"

#include <algorithm>

namespace {

constexpr wchar_t kCatalogExtension[] = L"CAT";
/// An add-on's catalog may be installed under this extension instead.
constexpr wchar_t kAddOnExtension[] = L"DLC";

// The file name must fit a path with the ".\" before it and the extension behind.
constexpr size_t kLongestTitle = kPathLength - std::size(L".\\.CAT");

// With a start of 100, an entry of 10 bytes at 100, a shared one at 100 and one of 5 bytes at 110
// are in order and end at 115. A shared entry adds nothing to the running end and need only begin
// at or after the start.
bool dataIsInOrder(std::span<const fmgCatalogEntry> entries, int64_t start)
{
    int64_t end = start;
    for (const fmgCatalogEntry& entry : entries) {
        const bool shared = entry.flags & kEntryShared;
        if (shared ? entry.position < start : entry.position != end)
            return false;
        end += shared ? 0 : entry.size;
    }
    // A shared entry that runs past the last unshared one makes catalogSizeOf larger than the
    // running end, so it is refused here. An empty directory is refused too.
    return !entries.empty() && catalogSizeOf(entries) == end;
}

} // namespace

CatalogTitle CatalogTitle::of(const wchar_t* path)
{
    PathBuffer name;
    pathGetBaseName(nameOnDisk(path), name);
    CatalogTitle title;
    std::ranges::copy(name.view(), title.text.begin());
    return title;
}

bool CatalogTitle::isBare() const
{
    // Without a zero the view spans all 260 characters, which is over the limit of 260 - 7 = 253,
    // so an unterminated title fails on its length.
    const std::wstring_view title{text.begin(), std::ranges::find(text, L'\0')};
    return !title.empty() && title.size() <= kLongestTitle && title.find_first_of(L"\\/:") == title.npos;
}

std::wstring CatalogTitle::fileName(const wchar_t* extension) const
{
    return std::wstring{text.data()} + L'.' + extension;
}

CatalogHeader CatalogImage::storedHeader() const
{
    CatalogHeader stored = header;
    stored.setMagic(kCatalogMagic);
    // The key comes from the header with the real file count and from the seal at the start of the
    // table. Only the copy then gets the shifted count.
    const fmgCatalogKey key = fmgMakeCatalogKey(header, ByteReader{table}.read<CatalogSeal>());
    stored.fileCount = fmgAddOffset(header.fileCount, key.countOffset);
    return stored;
}

std::optional<fmgCatalogDirectory> CatalogImage::readDirectory(const std::wstring& fileName) const
{
    if (header.version < 1 || header.version > kNewestCatalogVersion)
        return std::nullopt;
    auto directory = fmgReadDirectoryImage(fileName.c_str(), storedHeader(), table);
    if (!directory || directory->largestSize != largestSize ||
        !dataIsInOrder(directory->entries, sizeof header + table.size()))
        return std::nullopt;

    for (fmgCatalogEntry& entry : directory->entries) {
        if (header.transforms(entry.name.c_str()))
            entry.flags |= kEntryTransformed;
    }
    return directory;
}

std::optional<InstallableDirectory> CatalogImage::readDirectory(const CatalogTitle& title, Rebuild rebuild) const
{
    if (!title.isBare())
        return std::nullopt;
    for (const wchar_t* extension : installedExtensions(rebuild)) {
        if (auto directory = readDirectory(title.fileName(extension)))
            return InstallableDirectory{std::move(*directory), extension};
    }
    return std::nullopt;
}

// A patch from one source gives the catalog the extension under which that source is installed, which may be an
// add-on's. Every other rebuild makes a catalog of the usual extension.
std::span<const wchar_t* const> installedExtensions(Rebuild rebuild)
{
    // The array is static because the returned span points into it.
    static constexpr const wchar_t* kExtensions[] = {kCatalogExtension, kAddOnExtension};
    return std::span{kExtensions}.first(rebuild == Rebuild::PatchFromOneSource ? 2 : 1);
}

int64_t catalogSizeOf(std::span<const fmgCatalogEntry> entries)
{
    int64_t size = 0;
    // Widening before the addition keeps a sum such as 2,000,000,000 + 500,000,000 from
    // overflowing 32 bits. No entries give 0.
    for (const fmgCatalogEntry& entry : entries)
        size = std::max(size, int64_t{entry.position} + entry.size);
    return size;
}

std::wstring folderOnDisk(const wchar_t* path)
{
    const wchar_t* name = nameOnDisk(path);
    return name == path ? kCurrentFolder : std::wstring{path, name};
}
