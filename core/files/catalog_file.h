#pragma once

#include "core/files/catalog_layout.h"
#include "core/files/disk_file.h"

#include <memory>
#include <string>

/// Its data is an earlier entry's.
inline constexpr int32_t kEntryShared = 1;
/// The writer could not open its source and leaves it out.
inline constexpr int32_t kEntryDropped = 2;
inline constexpr int32_t kEntryTransformed = 8;

struct fmgCatalogEntry
{
    /// The name is cut to the length of a path and upper-cased.
    fmgCatalogEntry(int32_t dataPosition, const wchar_t* entryName);

    /// Counted from the start of the catalog.
    int32_t position;
    int32_t size = 0;
    int32_t flags = 0;
    std::wstring name;
};

/// A file that is open inside a catalog. It has a share in the catalog's descriptor, so it stays readable whatever
/// becomes of the catalog object.
class fmgCatalogFile
{
public:
    fmgCatalogFile(std::shared_ptr<DiskFile> archive, const fmgCatalogEntry& entry, bool isProtected,
                   const fmgCatalogKey& key);

    int32_t size() const { return m_Size; }

    /// The number of bytes read: 0 from anywhere outside the file, negative when the disk fails.
    int read(std::span<std::byte> buffer);
    /// The new position, counted from the start of the catalog; -1 when that is below 0 or beyond an int.
    int seek(int offset, SeekOrigin origin);

private:
    int readSwappedHalves(std::span<std::byte> buffer);

    std::shared_ptr<DiskFile> m_Archive;
    fmgCatalogKey m_Key;
    int32_t m_Start;
    int32_t m_Size;
    /// Counted from the start of the file.
    int64_t m_Place = 0;
    bool m_Protected;
    bool m_Transformed;
};
