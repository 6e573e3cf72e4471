#pragma once

// The updater's catalog routines are the game's: it is its catalog_version.cpp that makes them read versions 1 and 2
// only and write version 2, in which no contents are transformed.

#include "core/files/catalog.h"

inline constexpr auto fmgReadCatalogLegacy = &fmgCatalogClass::fmgReadCatalog;
inline constexpr auto fmgReadCatalogImageLegacy = &fmgCatalogClass::fmgReadCatalogImage;
inline constexpr auto fmgOpenCheckedFileLegacy = &fmgCatalogClass::fmgOpenCheckedFile;
inline constexpr auto fmgReadFileLegacy = &fmgCatalogClass::fmgReadFile;
inline constexpr auto fmgWriteCatalogLegacy = &fmgCatalogClass::fmgWriteCatalog;
inline constexpr auto& fmgCatalogKeyOffsetLegacy = fmgCatalogKeyOffset;
inline constexpr auto& fmgSetupCatalogKeyLegacy = fmgSetupCatalogKey;
