#pragma once

#include "core/files/file_types.h"
#include "core_build.h"

#include <cstdint>
#include <type_traits>

class strListBuffer;

/// Where a name is looked for.
enum class FileSource : int32_t
{
    /// The disk first, unless the file manager is set to catalogs only.
    Any,
    Disk,
    Catalogs
};

// A catalog's priority says what becomes of its place in the search order when a file is found in it.
inline constexpr int kPriorityFixed = 0;
inline constexpr int kPriorityMovesForward = 1;
/// This and above: it stays in front of all that are not pinned.
inline constexpr int kPriorityPinned = 2;

/// The slots of `fmgIFileManagerClass`, in order. They come in four runs because the older builds lack two of them.
namespace fmg_slots {

class Files
{
public:
    virtual int fmgDirectoryExists(const wchar_t* path) = 0;
    virtual void fmgCloseAllCatalogs() = 0;
    /// Catalogs are known by their file name alone; opening one again only counts.
    virtual int fmgOpenCatalog(const wchar_t* path, int priority) = 0;
    /// Files that are open in the catalog stay readable until they are closed.
    virtual void fmgCloseCatalog(const wchar_t* path) = 0;
    /// A handle to read from, or `kNoFile`.
    virtual int fmgOpenFile(const wchar_t* name, FileSource where) = 0;
    virtual void fmgCloseFile(int handle) = 0;
    /// The number of bytes read.
    virtual int fmgRead(int handle, void* buffer, int size) = 0;
    /// The new position; for a file in a catalog, counted from the start of the catalog.
    virtual int fmgSeek(int handle, int offset, SeekOrigin origin) = 0;
    /// Creates or truncates a disk file under the base folder. A handle to write to, or `kNoFile`.
    virtual int fmgCreateFile(const wchar_t* name) = 0;
    /// The number of bytes written.
    virtual int fmgWrite(int handle, const void* data, int size) = 0;

protected:
    ~Files() = default;
};

class Tell : public Files
{
public:
    /// The position in a disk file; -1 for any other handle.
    virtual int fmgTell(int handle) = 0;

protected:
    ~Tell() = default;
};

class FoldersAndCatalogs : public std::conditional_t<core_build::kHasFileTell, Tell, Files>
{
public:
    virtual int fmgFileExists(const wchar_t* name, FileSource where) = 0;
    /// 0 when the file is not found.
    virtual int fmgGetFileSize(const wchar_t* name, FileSource where) = 0;

    /// Disk names are relative to the base folder. An empty path means the current folder.
    virtual void fmgSetBaseDirectory(const wchar_t* path) = 0;
    virtual void fmgGetBaseDirectory(wchar_t* out, int size) = 0;
    // The current directory is the whole process's.
    virtual int fmgPushDirectory() = 0;
    virtual void fmgPopDirectory() = 0;
    virtual int fmgChangeDirectory(const wchar_t* path) = 0;

    /// While the cache is enabled, disk files are looked for in this flat folder first.
    virtual void fmgSetCacheDirectory(const wchar_t* path) = 0;
    virtual void fmgGetCacheDirectory(wchar_t* out, int size) = 0;
    virtual void fmgEnableCache(int enable) = 0;
    virtual int fmgWriteCacheFile(const wchar_t* name, const void* data, int size) = 0;
    /// Deletes nothing unless the cache has been given a folder of its own.
    virtual void fmgClearCache() = 0;

    /// Whether the file has this size and CRC-32.
    virtual int fmgCheckFile(const wchar_t* name, int size, uint32_t checkSum) = 0;
    /// The file's CRC-32; all ones when it is not found.
    virtual uint32_t fmgGetFileCheckSum(const wchar_t* name, FileSource where) = 0;

    /// Returns the old setting.
    virtual int fmgSetCatalogsOnly(int catalogsOnly) = 0;
    virtual int fmgCountCatalogFiles(const wchar_t* directory, const wchar_t* extension) = 0;
    virtual void fmgListCatalogFiles(strListBuffer* names, const wchar_t* directory, const wchar_t* extension,
                                     int withoutExtension) = 0;
    virtual void fmgDumpCatalog(const wchar_t* path, const wchar_t* listingPath) = 0;

    // Which catalogs may be opened; `kNoStamp` lifts the rule.
    virtual void fmgSetRequiredStamp(int stamp) = 0;
    virtual void fmgSetRefusedStamp(int stamp) = 0;
    /// Returns the old setting.
    virtual int fmgSetProtectedOnly(int protectedOnly) = 0;
    /// `kNoStamp` when the catalog is not open.
    virtual int fmgGetCatalogStamp(const wchar_t* path) = 0;
    /// Returns the old priority; -1 when the catalog is not open.
    virtual int fmgSetCatalogPriority(const wchar_t* path, int priority) = 0;
    /// Gives the catalog's system handle back until it is next needed.
    virtual void fmgCloseCatalogHandle(const wchar_t* path) = 0;
    virtual void fmgCloseAllCatalogHandles() = 0;

protected:
    ~FoldersAndCatalogs() = default;
};

class DeleteFiles : public FoldersAndCatalogs
{
public:
    /// Deletes the files in `folder` that match `mask`, or all for an empty mask. Subfolders are left alone.
    virtual void fmgDeleteFiles(const wchar_t* folder, const wchar_t* mask) = 0;

protected:
    ~DeleteFiles() = default;
};

} // namespace fmg_slots

/// Reads files from the disk and from the open catalogs under one kind of handle. Any thread may call it.
class fmgIFileManagerClass
    : public std::conditional_t<core_build::kHasDeleteFiles, fmg_slots::DeleteFiles, fmg_slots::FoldersAndCatalogs>
{
public:
    static constexpr const wchar_t* kCode = L"FMG";

protected:
    ~fmgIFileManagerClass() = default;
};
