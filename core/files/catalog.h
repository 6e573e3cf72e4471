#pragma once

#include "core/files/catalog_directory.h"
#include "core/text/paths.h"

#include <map>
#include <set>

class strListBuffer;

enum class FindMode
{
    /// The name without its folders, among the entries that are stored without one.
    Plain,
    /// The name in the first of the catalog's folders in which the name's own folder ends.
    Folder,
    /// The stored name as it is given. The extension plays no part.
    Exact
};

/// One catalog archive, to read from or to write. It takes no lock. Names, folders and extensions are given in upper
/// case, as they are stored.
class fmgCatalogClass
{
public:
    fmgCatalogClass() = default;
    explicit fmgCatalogClass(const wchar_t* path) { fmgReadCatalog(path); }
    ~fmgCatalogClass() { fmgReleaseCatalog(); }
    fmgCatalogClass(const fmgCatalogClass&) = delete;
    fmgCatalogClass& operator=(const fmgCatalogClass&) = delete;

    // Each read releases what the object held, and fails when that is refused. A failed read leaves it empty.
    bool fmgReadCatalog(const wchar_t* path);
    /// Reads a directory alone, from the header as a catalog stores it and the bytes that follow. No entry is marked
    /// transformed, and none can be opened.
    bool fmgReadCatalogImage(const wchar_t* fileName, const CatalogHeader& storedHeader,
                             std::span<const std::byte> image);
    /// Refused while a file is open inside.
    bool fmgReleaseCatalog();

    bool fmgIsRead() const { return m_IsRead; }
    bool fmgIsProtected() const { return m_Directory.header.isProtected(); }
    /// Without the folder.
    const wchar_t* fmgGetFileName() const { return m_FileName; }
    /// With the real file count.
    const CatalogHeader& fmgGetHeader() const { return m_Directory.header; }
    /// `kNoStamp` before version 2.
    int32_t fmgGetStamp() const { return m_Directory.stamp; }
    int32_t fmgGetLargestSize() const { return m_Directory.largestSize; }
    /// Where the records end, counted from the start of the catalog.
    int32_t fmgGetDirectoryEnd() const { return m_Directory.end; }

    /// In directory order.
    std::span<const fmgCatalogEntry> fmgGetEntries() const { return m_Directory.entries; }
    int fmgGetEntryCount() const { return static_cast<int>(m_Directory.entries.size()); }
    /// Also makes the entry the found one. Null for an index outside the directory.
    const wchar_t* fmgGetEntryName(int index);
    // 0 for an index outside the directory.
    int32_t fmgGetEntryFlags(int index) const;
    int32_t fmgGetEntryOffset(int index) const;
    int32_t fmgGetEntrySize(int index) const;

    /// The entry is remembered until it is sized or opened, or the next look-up is made.
    bool fmgFindFile(const wchar_t* name, const wchar_t* extension, FindMode mode);
    /// 0 without a found entry.
    int32_t fmgGetFoundEntrySize();
    /// Opens the found entry; null without one, or when the catalog's file cannot be opened again.
    std::unique_ptr<fmgCatalogFile> fmgOpenCheckedFile();

    int fmgReadFile(fmgCatalogFile& file, std::span<std::byte> buffer) { return file.read(buffer); }
    int fmgSeekFile(fmgCatalogFile& file, int offset, SeekOrigin origin) { return file.seek(offset, origin); }
    /// Letting the pointer go does the same.
    void fmgCloseCheckedFile(std::unique_ptr<fmgCatalogFile>& file) { file.reset(); }

    /// The catalog's file is opened when it is first needed and then stays open.
    bool fmgReopenHandle();
    /// Does nothing while a file is open inside.
    void fmgCloseHandle();
    /// Reads the bytes as they are stored. Their number, or -1.
    int fmgReadRaw(int32_t position, std::span<std::byte> buffer);

    // These match the entries that are stored with exactly this folder.
    int fmgCountFiles(const wchar_t* folder, const wchar_t* extension) const;
    void fmgListFiles(strListBuffer& names, const wchar_t* folder, const wchar_t* extension,
                      bool withoutExtension) const;
    /// Writes the header and the entries to a UTF-16 text file.
    bool fmgDumpListing(const wchar_t* textPath) const;

    /// The index and the name of the first unshared entry that is stored as exactly these bytes; -1 when none is.
    int fmgFindSameContent(std::span<const std::byte> data, TextBuffer name);
    /// For a shared entry, the index of the earlier one whose data it uses; else -1.
    int fmgFindSharedSource(int index) const;
    // The entries that use the same data as this one, itself included.
    int fmgCountSharingFiles(int index) const;
    void fmgListSharingFiles(strListBuffer& names, int index) const;

    /// Puts a source on the list to write: its path and, after a comma, how many of its folders the stored name keeps.
    /// False when the list has it already or is full.
    bool fmgAddCatalogFile(const wchar_t* source);
    bool fmgRemoveCatalogFile(const wchar_t* source);
    /// Writes the listed sources, less those that cannot be opened, which also leave the list. It fails, with any
    /// earlier file at `path` as it was, for an empty source, a stored name over 128 characters, two different files
    /// under one stored name, a catalog of 2 GiB, or an error of the disk. To use the catalog, read it.
    bool fmgWriteCatalog(const wchar_t* path, bool isProtected, int32_t stamp);

private:
    static constexpr int kNotFound = -1;

    void adopt(fmgCatalogDirectory directory, const wchar_t* fileName);
    void forget();
    int openFileCount() const;
    const fmgCatalogEntry* entryAt(int index) const;
    const fmgCatalogEntry* takeFoundEntry();
    std::vector<const fmgCatalogEntry*> entriesIn(const wchar_t* folder, const wchar_t* extension) const;
    std::vector<const fmgCatalogEntry*> entriesSharingWith(int index) const;

    void fmgBuildNameTree();
    void fmgCollectDirectories();
    void fmgBuildIndex();
    bool hasExtension(const wchar_t* extension) const;
    int findInFolder(const wchar_t* name) const;
    int lookUp(std::wstring_view name) const;

    PathBuffer m_FileName;
    PathBuffer m_Path;
    fmgCatalogDirectory m_Directory;
    bool m_IsRead = false;
    /// Shared with the files that are open inside.
    std::shared_ptr<DiskFile> m_Archive;
    int m_Found = kNotFound;

    /// From a name to its entry's index.
    std::map<std::wstring, int, std::less<>> m_NameTree;
    std::set<std::wstring, std::less<>> m_Extensions;
    /// In order of first appearance.
    std::vector<std::wstring> m_Folders;
    // The range of the names' first four characters.
    std::wstring m_LowestPrefix;
    std::wstring m_HighestPrefix;
};

/// Ends a source of the writer's list at its first comma and returns the number after it; 0 when there is none.
int fmgSplitParentCount(wchar_t* source);
/// The name under which a source of the writer's list is stored.
void fmgGetStoredName(const wchar_t* source, TextBuffer out);
