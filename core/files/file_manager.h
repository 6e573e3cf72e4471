/*
 * Serves files by name from the disk or from open catalogs, with int handles for both. A read
 * tries the cache folder if enabled, then the base folder, then the catalogs, while a new file
 * goes straight to the base folder. Open files sit in two maps, and a handle's map decides how it
 * is read or moved. Stamp and protection rules are applied to a catalog as it is opened.
 * fmgRegister resets the one shared object before publishing it, and fmgShutdown drops its files,
 * catalogs and saved directories together.
 */
#pragma once

#include "core/files/catalog_list.h"
#include "core/files/file_manager_interface.h"
#include "core/platform/critical_section.h"
#include "core/services/interface_manager_interface.h"

#include <unordered_map>

/// Every operation holds the lock, so the files of one catalog can share its descriptor between threads.
class fmgFileManagerClass final : public fmgIFileManagerClass
{
public:
    int fmgDirectoryExists(const wchar_t* path) override;
    void fmgCloseAllCatalogs() override;
    int fmgOpenCatalog(const wchar_t* path, int priority) override;
    void fmgCloseCatalog(const wchar_t* path) override;
    int fmgOpenFile(const wchar_t* name, FileSource where) override;
    void fmgCloseFile(int handle) override;
    int fmgRead(int handle, void* buffer, int size) override;
    int fmgSeek(int handle, int offset, SeekOrigin origin) override;
    int fmgCreateFile(const wchar_t* name) override;
    int fmgWrite(int handle, const void* data, int size) override;
    int fmgFileExists(const wchar_t* name, FileSource where) override;
    int fmgGetFileSize(const wchar_t* name, FileSource where) override;
    void fmgSetBaseDirectory(const wchar_t* path) override;
    void fmgGetBaseDirectory(wchar_t* out, int size) override;
    int fmgPushDirectory() override;
    void fmgPopDirectory() override;
    int fmgChangeDirectory(const wchar_t* path) override;
    void fmgSetCacheDirectory(const wchar_t* path) override;
    void fmgGetCacheDirectory(wchar_t* out, int size) override;
    void fmgEnableCache(int enable) override;
    int fmgWriteCacheFile(const wchar_t* name, const void* data, int size) override;
    /// Defined by each build, in its cache_clearing.cpp.
    void fmgClearCache() override;
    int fmgCheckFile(const wchar_t* name, int size, uint32_t checkSum) override;
    uint32_t fmgGetFileCheckSum(const wchar_t* name, FileSource where) override;
    int fmgSetCatalogsOnly(int catalogsOnly) override;
    int fmgCountCatalogFiles(const wchar_t* directory, const wchar_t* extension) override;
    void fmgListCatalogFiles(strListBuffer* names, const wchar_t* directory, const wchar_t* extension,
                             int withoutExtension) override;
    void fmgDumpCatalog(const wchar_t* path, const wchar_t* listingPath) override;
    void fmgSetRequiredStamp(int stamp) override;
    void fmgSetRefusedStamp(int stamp) override;
    int fmgSetProtectedOnly(int protectedOnly) override;
    int fmgGetCatalogStamp(const wchar_t* path) override;
    int fmgSetCatalogPriority(const wchar_t* path, int priority) override;
    void fmgCloseCatalogHandle(const wchar_t* path) override;
    void fmgCloseAllCatalogHandles() override;

    // Each of these overrides its slot in the builds whose interface has one.
    int fmgTell(int handle);
    void fmgDeleteFiles(const wchar_t* folder, const wchar_t* mask);

    void fmgInit();
    void fmgShutdown();

    /// The CRC-32 of a file's first `size` bytes; 0 when they cannot be read.
    uint32_t fmgGetCheckSum(const wchar_t* name, int size, FileSource where = FileSource::Any);
    bool fmgIsCatalogOpen(const wchar_t* path);
    /// 1 when the catalog's version is below 3, else 0; -1 when it is not open.
    int fmgIsCatalogOutdated(const wchar_t* path);

private:
    DiskFile openOnDisk(const wchar_t* name, FileSource where) const;
    std::optional<int64_t> sizeOf(const wchar_t* name, FileSource where);
    // Both overloads take over the file and give its new handle, or kNoFile when it cannot be
    // stored.
    int keep(DiskFile file);
    int keep(std::unique_ptr<fmgCatalogFile> file);
    DiskFile* diskFile(int handle);
    fmgCatalogFile* catalogFile(int handle);

    // Takes no lock itself; fmgOpenCatalog calls it with the lock held, before the catalog joins
    // the list.
    bool accepts(const fmgCatalogClass& catalog, const wchar_t* path) const;

    PathBuffer inBaseFolder(const wchar_t* name) const;
    PathBuffer inCacheFolder(const wchar_t* name) const;
    bool hasCacheFolder() const;
    // Moves the whole process into `folder` while deleting, then returns through the directory
    // stack.
    void deleteMatchingFiles(const wchar_t* folder, const wchar_t* mask);
    void fmgClearCacheLegacy();

    // Public methods call one another with it held, as fmgGetFileCheckSum does with fmgFileExists,
    // so it must be re-entrant.
    CriticalSection m_Lock;
    bool m_CacheEnabled = false;
    // Non-zero shuts the disk off for opening and measuring files, but not for creating them.
    int m_CatalogsOnly = 0;
    int m_RequiredStamp = kNoStamp;
    int m_RefusedStamp = kNoStamp;
    int m_ProtectedOnly = 0;
    // When this is kCurrentFolder, hasCacheFolder treats the cache as having no folder of its own.
    PathBuffer m_CacheFolder{kCurrentFolder};
    PathBuffer m_BaseFolder{kCurrentFolder};
    fmgCatalogList m_Catalogs;
    // By handle.
    std::unordered_map<int, DiskFile> m_DiskFiles;
    // Keys are multiples of 65536, so they never meet a descriptor in m_DiskFiles.
    std::unordered_map<int, std::unique_ptr<fmgCatalogFile>> m_CatalogFiles;
    // The number last given out, 0 before the first. It only picks where the search for a free
    // number begins.
    int m_LastCatalogFileNumber = 0;
    // The latest push is at the back. fmgPushDirectory refuses to grow it beyond 16384 entries.
    std::vector<std::wstring> m_DirectoryStack;
};

void fmgRegister(intIInterfaceManagerClass& manager);
void fmgUnregister(intIInterfaceManagerClass& manager);
