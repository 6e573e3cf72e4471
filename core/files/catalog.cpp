#include "core/files/catalog.h"

#include "core/services/debug_output.h"

#include <algorithm>
#include <new>

bool fmgCatalogClass::fmgReadCatalog(const wchar_t* path)
try {
    // The caller may have taken the name from this very object.
    const PathBuffer source{path};
    const wchar_t* fileName = pathFindFileName(source);
    if (!fmgReleaseCatalog())
        return false;

    // The file is opened again later, perhaps from another directory.
    const PathBuffer fullPath = pathResolve(source);
    DiskFile file = DiskFile::open(fullPath);
    if (!file) {
        dbgPrintError(L"Unable to open catalog file %s!", fileName);
        return false;
    }
    auto directory = fmgReadDirectory(fileName, file);
    if (!directory)
        return false;
    adopt(std::move(*directory), fileName);
    m_Path = fullPath;
    fmgBuildIndex();
    return true;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allocate memory for catalog header!");
    forget();
    return false;
}

bool fmgCatalogClass::fmgReadCatalogImage(const wchar_t* fileName, const CatalogHeader& storedHeader,
                                          std::span<const std::byte> image)
try {
    const PathBuffer name{pathFindFileName(fileName)};
    auto directory = fmgReadDirectoryImage(name, storedHeader, image);
    if (!fmgReleaseCatalog() || !directory)
        return false;
    adopt(std::move(*directory), name);
    return true;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allocate memory for catalog header!");
    fmgReleaseCatalog();
    return false;
}

void fmgCatalogClass::adopt(fmgCatalogDirectory directory, const wchar_t* fileName)
{
    m_Directory = std::move(directory);
    m_FileName = fileName;
    m_Extensions = {m_Directory.extensions.begin(), m_Directory.extensions.end()};
    fmgBuildNameTree();
    fmgCollectDirectories();
    m_IsRead = true;
}

bool fmgCatalogClass::fmgReleaseCatalog()
{
    if (const int openFiles = openFileCount(); openFiles > 0) {
        dbgPrintError(L"Catalog file %s is still in use! (OpenFileCount = %d)", m_FileName.c_str(), openFiles);
        return false;
    }
    forget();
    return true;
}

void fmgCatalogClass::forget()
{
    m_FileName = m_Path = L"";
    m_Directory = {};
    m_Directory.stamp = 0;
    m_IsRead = false;
    m_Archive.reset();
    m_Found = kNotFound;
    m_NameTree.clear();
    m_Extensions.clear();
    m_Folders.clear();
}

const fmgCatalogEntry* fmgCatalogClass::entryAt(int index) const
{
    return index >= 0 && index < fmgGetEntryCount() ? &m_Directory.entries[index] : nullptr;
}

const wchar_t* fmgCatalogClass::fmgGetEntryName(int index)
{
    const fmgCatalogEntry* entry = entryAt(index);
    m_Found = entry ? index : kNotFound;
    return entry ? entry->name.c_str() : nullptr;
}

int32_t fmgCatalogClass::fmgGetEntryFlags(int index) const
{
    const fmgCatalogEntry* entry = entryAt(index);
    return entry ? entry->flags : 0;
}

int32_t fmgCatalogClass::fmgGetEntryOffset(int index) const
{
    const fmgCatalogEntry* entry = entryAt(index);
    return entry ? entry->position : 0;
}

int32_t fmgCatalogClass::fmgGetEntrySize(int index) const
{
    const fmgCatalogEntry* entry = entryAt(index);
    return entry ? entry->size : 0;
}

const fmgCatalogEntry* fmgCatalogClass::takeFoundEntry()
{
    return entryAt(std::exchange(m_Found, kNotFound));
}

int32_t fmgCatalogClass::fmgGetFoundEntrySize()
{
    const fmgCatalogEntry* entry = takeFoundEntry();
    return entry ? entry->size : 0;
}

std::unique_ptr<fmgCatalogFile> fmgCatalogClass::fmgOpenCheckedFile()
{
    const fmgCatalogEntry* entry = takeFoundEntry();
    if (!entry || !fmgReopenHandle())
        return nullptr;
    return std::unique_ptr<fmgCatalogFile>{new (std::nothrow)
                                               fmgCatalogFile{m_Archive, *entry, fmgIsProtected(), m_Directory.key}};
}

int fmgCatalogClass::openFileCount() const
{
    return m_Archive ? m_Archive.use_count() - 1 : 0;
}

bool fmgCatalogClass::fmgReopenHandle()
{
    if (!m_Archive) {
        if (DiskFile file = DiskFile::open(m_Path))
            m_Archive = std::make_shared<DiskFile>(std::move(file));
    }
    return m_Archive != nullptr;
}

void fmgCatalogClass::fmgCloseHandle()
{
    if (openFileCount() == 0)
        m_Archive.reset();
}

int fmgCatalogClass::fmgReadRaw(int32_t position, std::span<std::byte> buffer)
{
    return fmgReopenHandle() ? m_Archive->readAt(position, buffer) : -1;
}

int fmgCatalogClass::fmgFindSameContent(std::span<const std::byte> data, TextBuffer name)
{
    if (!fmgReopenHandle())
        return kNotFound;
    std::vector<std::byte> stored(data.size());
    for (int index = 0; const fmgCatalogEntry* entry = entryAt(index); ++index) {
        if (!(entry->flags & kEntryShared) && entry->size == std::ssize(data) &&
            m_Archive->readAllAt(entry->position, stored) && std::ranges::equal(stored, data)) {
            strCopy(name, entry->name);
            return index;
        }
    }
    return kNotFound;
}
