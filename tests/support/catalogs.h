#pragma once

#include "core/files/catalog.h"
#include "tests/support/files.h"

#include <algorithm>
#include <stdexcept>

/// A name to store, with its folders, and the bytes to store under it.
using CatalogContents = std::vector<std::pair<std::wstring, std::string>>;

/// Writes a catalog from sources that are gone again afterwards. Throws when the writer fails.
inline void writeCatalog(const wchar_t* path, const CatalogContents& files, bool isProtected = false, int stamp = 1)
{
    const std::wstring folder = L"catalog_sources\\";
    fmgCatalogClass catalog;
    for (const auto& [name, bytes] : files) {
        writeFile(folder + name, bytes);
        catalog.fmgAddCatalogFile((folder + name + L"," + std::to_wstring(std::ranges::count(name, L'\\'))).c_str());
    }
    const bool written = catalog.fmgWriteCatalog(path, isProtected, stamp);
    std::filesystem::remove_all(folder);
    if (!written)
        throw std::runtime_error{"cannot write the catalog"};
}

/// The bytes of the catalog's found entry, as far as they can be read.
inline std::string readFoundEntry(fmgCatalogClass& catalog)
{
    const auto file = catalog.fmgOpenCheckedFile();
    std::string bytes(file ? file->size() : 0, '\0');
    if (file)
        bytes.resize(std::max(0, catalog.fmgReadFile(*file, std::as_writable_bytes(std::span{bytes}))));
    return bytes;
}

/// Every entry in directory order. Throws when the reader refuses the catalog.
inline CatalogContents readCatalog(const wchar_t* path)
{
    fmgCatalogClass catalog{path};
    if (!catalog.fmgIsRead())
        throw std::runtime_error{"cannot read the catalog"};
    CatalogContents files;
    for (int index = 0; const wchar_t* name = catalog.fmgGetEntryName(index); ++index)
        files.emplace_back(name, readFoundEntry(catalog));
    return files;
}
