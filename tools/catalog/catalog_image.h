#pragma once

// What patches and compressed catalogs hold of a catalog besides its entries' data.

#include "core/files/catalog.h"

#include <array>
#include <span>

/// What a tool rebuilds a catalog from, which decides the file names that it may give the catalog.
enum class Rebuild
{
    Expansion,
    PatchFromOneSource,
    PatchFromTwoSources
};

/// The extensions under which a tool installs a catalog that it rebuilds, in the order in which they are tried. A
/// protected catalog opens only under the file name that it holds, so a tool takes one only if it holds one of these.
std::span<const wchar_t* const> installedExtensions(Rebuild rebuild);

/// A catalog's file name without folder and extension, as the files hold it: padded with zeros.
struct CatalogTitle
{
    static CatalogTitle of(const wchar_t* path);

    /// Whether it is terminated and can name nothing but a file in the current folder.
    bool isBare() const;
    /// For a bare title. The extension is added whatever the title ends in.
    std::wstring fileName(const wchar_t* extension) const;

    std::array<wchar_t, kPathLength> text{};
};
static_assert(sizeof(CatalogTitle) == 520);

/// A directory and the extension of the file name under which its catalog opens.
struct InstallableDirectory
{
    fmgCatalogDirectory directory;
    const wchar_t* extension;
};

/// Enough of a catalog to rebuild it around its entries' data.
struct CatalogImage
{
    /// The header as the catalog stores it.
    CatalogHeader storedHeader() const;

    /// The directory, for a catalog with this file name. Nothing when it is damaged, when it is protected under another
    /// name, or when it does not say that the entries' data follows the table in order and without gaps.
    std::optional<fmgCatalogDirectory> readDirectory(const std::wstring& fileName) const;
    /// The same under the first of the rebuild's extensions for which it gives one, and that extension.
    std::optional<InstallableDirectory> readDirectory(const CatalogTitle& title, Rebuild rebuild) const;

    /// With the real file count; the magic is of no account.
    CatalogHeader header{};
    int32_t largestSize = 0;
    /// The catalog's bytes between its header and its first entry's data.
    std::vector<std::byte> table;
};

/// Where the data of a directory's entries ends.
int64_t catalogSizeOf(std::span<const fmgCatalogEntry> entries);

/// What stands before `nameOnDisk` in a path; ".\" when nothing does.
std::wstring folderOnDisk(const wchar_t* path);
