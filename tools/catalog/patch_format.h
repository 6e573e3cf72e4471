#pragma once

// A patch turns one or two installed catalogs, the sources, into a newer one, the destination. It is little-endian:
//
//   CatalogHeader  the destination's, with the real file count and one of the magics below
//   CatalogTitle   of each source, then of the destination
//   int32          the size of the destination's largest entry
//   int32, bytes   the destination's table
//   records        one for each entry of the destination, in directory order, each beginning with a `PatchCode`

#include <cstdint>

inline constexpr wchar_t kOneSourceMagic[] = L"PAT";
inline constexpr wchar_t kTwoSourceMagic[] = L"PT2";

/// "Flag" is a byte that holds the entry's `kEntryTransformed`.
enum class PatchCode : uint8_t
{
    /// The entry is a source's. With two sources a byte follows that says which, 1 or 2; then the flag.
    NoAction = 1,
    /// An int32 size, the `PackMethod`, for keywords only the flag, then the data as `CatalogPacker` writes it.
    Replace = 2,
    /// The entry shares an earlier one's data.
    Skip = 3
};
