#pragma once

// How a catalog lies in its file, for everything that reads or writes one. All of it is little-endian.
//
//   CatalogHeader
//   CatalogSeal        from version 2 on
//   own name           protected only: a text, which must be the catalog's file name
//   file records       int32 data position, int32 size, the name as a text
//   extension records  a text each, without the dot
//   data               files with the same contents may share one copy
//
// A text is its int32 length in bytes and then its UTF-16 code units, terminator included. In the protected layout the
// values of a `fmgCatalogKey` are added to the fields, and the two halves of each file's data are swapped.
//
// The old format has an `OldCatalogHeader`, ANSI texts, and no sizes: a file ends where the next begins.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/// The version that this build writes, and the highest that it reads.
extern const int16_t kNewestCatalogVersion;
/// What a catalog of the old format is given as its version once it is read.
inline constexpr int16_t kOldCatalogVersion = 0;

inline constexpr wchar_t kCatalogMagic[] = L"CAT";

inline constexpr int16_t kCatalogProtected = 2;
/// Set in memory only, and decided afresh by every read.
inline constexpr int16_t kCatalogNameRangeFilter = 4;

inline constexpr int32_t kMostCatalogFiles = 65534;
inline constexpr int32_t kLargestCatalogSize = INT32_MAX;
// In bytes, terminator included.
inline constexpr int32_t kLongestCatalogText = 259;
inline constexpr int32_t kLongestOwnName = 519;

struct CatalogHeader
{
    /// Compares without case.
    bool hasMagic(const wchar_t (&text)[4]) const;
    void setMagic(const wchar_t (&text)[4]);

    bool hasSeal() const { return version >= 2; }
    bool isProtected() const { return hasSeal() && (flags & kCatalogProtected); }
    /// Whether the contents of the entry of this name are stored transformed.
    bool transforms(const wchar_t* name) const;

    wchar_t magic[4];
    int16_t version;
    int16_t flags;
    int32_t fileCount;
    int32_t extensionCount;
    /// A shared copy counts once.
    int32_t dataSize;
};
static_assert(sizeof(CatalogHeader) == 24);

struct CatalogSeal
{
    // The first and the last carry nothing.
    int32_t seed1;
    int32_t seed2;
    int32_t seed3;
    int32_t seed4;
    int32_t stamp;
};
static_assert(sizeof(CatalogSeal) == 20);

struct OldCatalogHeader
{
    char magic[16];
    int32_t fileCount;
    int32_t extensionCount;
    int32_t dataSize;
};
static_assert(sizeof(OldCatalogHeader) == 28);

/// What the protected layout adds to the fields of one catalog. All zero, it changes nothing.
struct fmgCatalogKey
{
    bool operator==(const fmgCatalogKey&) const = default;

    uint32_t countOffset = 0;
    uint32_t sizeOffset = 0;
    uint32_t positionOffset = 0;
    uint32_t nameLengthOffset = 0;
    uint32_t nameShift = 0;
    uint32_t ownNameShift = 0;
    uint32_t stampOffset = 0;
    /// For the bytes at odd places of transformed contents.
    uint32_t contentKey1 = 0;
    /// For those at even places.
    uint32_t contentKey2 = 0;
};

// The two steps that make a key. Each sets nothing for a version that has no key or that this build does not know.
void fmgClearCatalogKey(fmgCatalogKey& key);
/// Sets the count offset and the own-name shift.
void fmgCatalogKeyOffset(fmgCatalogKey& key, int32_t seed3, int version);
/// Sets the rest, from the real file count.
void fmgSetupCatalogKey(fmgCatalogKey& key, int32_t seed2, int32_t fileCount, int version);

/// Both steps, for a header that holds the real file count. All zero unless the catalog is protected.
fmgCatalogKey fmgMakeCatalogKey(const CatalogHeader& header, const CatalogSeal& seal);

/// A field as it is stored.
inline int32_t fmgAddOffset(int32_t value, uint32_t offset)
{
    return static_cast<int32_t>(static_cast<uint32_t>(value) + offset);
}

inline int32_t fmgRemoveOffset(int32_t stored, uint32_t offset)
{
    return fmgAddOffset(stored, 0 - offset);
}

/// What is added to a stored text.
struct fmgTextKey
{
    uint32_t lengthOffset = 0;
    uint32_t shift = 0;
};

// For the records at `index` of a catalog whose header holds the real file count.
fmgTextKey fmgFileNameKey(const CatalogHeader& header, const fmgCatalogKey& key, int32_t index);
fmgTextKey fmgExtensionKey(const CatalogHeader& header, const fmgCatalogKey& key, int32_t index);

/// Transforms a whole file's bytes if asked, and gives them as two pieces in the order that the catalog stores them.
[[nodiscard]] std::array<std::span<const std::byte>, 2>
fmgProtectContents(std::span<std::byte> contents, bool isProtected, const fmgCatalogKey& key, bool transformed);

/// Undoes the transform on the bytes from `place` on of a file of `fileSize` bytes.
void fmgUntransformContents(std::span<std::byte> piece, size_t place, size_t fileSize, const fmgCatalogKey& key);
