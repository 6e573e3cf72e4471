#pragma once

// A compressed catalog holds a whole catalog with its entries packed. It is little-endian:
//
//   CatalogHeader  with the real file count, the magic "CCT" and the flag value 1
//   CatalogTitle
//   int32          the size of the largest entry
//   int32          the key number, which is only compared and protects nothing
//   int32, bytes   the table
//   records        one for each entry, in directory order: the byte 1 for one that shares an earlier entry's data;
//                  else the `PackMethod`, for keywords only the entry's int32 flags, its int32 size, and the data as
//                  `CatalogPacker` writes it
//
// Both functions need the core services, and on failure leave an earlier file at their output as it was.

#include <cstdint>

/// Also writes a report beside the compressed catalog, with the extension ".out".
bool cctCompressCatalog(const wchar_t* catalogPath, const wchar_t* compressedPath, int32_t key);

/// Rebuilds the catalog in the compressed catalog's folder, if `key` is the number that it was made with.
bool cctExpandCatalog(const wchar_t* compressedPath, int32_t key);
