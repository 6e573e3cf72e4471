#pragma once

#include "core/files/catalog_file.h"

#include <optional>
#include <vector>

/// Everything in a catalog but the data, with the protection undone.
struct fmgCatalogDirectory
{
    /// With the real file count.
    CatalogHeader header{};
    fmgCatalogKey key;
    int32_t stamp = kNoStamp;
    int32_t largestSize = 0;
    /// Where the records end, counted from the start of the catalog.
    int32_t end = 0;
    std::vector<fmgCatalogEntry> entries;
    std::vector<std::wstring> extensions;
};

// These give nothing for a directory that is damaged, or that is protected and belongs to another file name.

/// Every entry of the result lies inside the file.
std::optional<fmgCatalogDirectory> fmgReadDirectory(const wchar_t* fileName, DiskFile& file);
/// From a header as it is stored and the bytes that follow it. Neither its magic nor its version is tested.
std::optional<fmgCatalogDirectory> fmgReadDirectoryImage(const wchar_t* fileName, const CatalogHeader& storedHeader,
                                                         std::span<const std::byte> image);
