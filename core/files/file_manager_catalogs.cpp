// The file manager's operations on whole catalogs.

#include "core/files/file_manager.h"
#include "core/platform/shielded.h"
#include "core/services/debug_output.h"

namespace {

constexpr int kFirstCurrentVersion = 3;

} // namespace

// Gives 1 on success and 0 on failure. A catalog that is already open skips the stamp and
// protection checks and keeps its old priority; each such repeat needs one more fmgCloseCatalog.
int fmgFileManagerClass::fmgOpenCatalog(const wchar_t* path, int priority)
try {
    Lock lock{m_Lock};
    if (auto* open = m_Catalogs.find(path)) {
        dbgPrint(L"Catalog file %s already opened...", path);
        ++open->useCount;
        return 1;
    }
    auto catalog = std::make_unique<fmgCatalogClass>(path);
    if (!catalog->fmgIsRead()) {
        dbgPrintError(L"Error opening catalog file %s!", path);
        return 0;
    }
    // A refused catalog is still owned by the local pointer and is destroyed on return.
    if (!accepts(*catalog, path))
        return 0;
    if (!m_Catalogs.add(std::move(catalog), priority)) {
        dbgPrintError(L"Unable to append catalog %s to the catalog list!", path);
        return 0;
    }
    return 1;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allocate memory for catalog file %s!", path);
    return 0;
}

// A required stamp of 7 admits only 7, and a refused stamp of 7 admits all but 7. With both set to
// 7 nothing can be opened.
bool fmgFileManagerClass::accepts(const fmgCatalogClass& catalog, const wchar_t* path) const
{
    const int stamp = catalog.fmgGetStamp();
    if ((m_RequiredStamp != kNoStamp && stamp != m_RequiredStamp) ||
        (m_RefusedStamp != kNoStamp && stamp == m_RefusedStamp)) {
        dbgPrintError(L"Catalog %s is wrong version %d!", path, stamp);
        return false;
    }
    // Unlike a wrong stamp, this refusal leaves no message in the debug output.
    return !m_ProtectedOnly || catalog.fmgIsProtected();
}

void fmgFileManagerClass::fmgCloseCatalog(const wchar_t* path)
{
    Lock lock{m_Lock};
    auto* open = m_Catalogs.find(path);
    if (!open)
        return;
    if (--open->useCount > 0)
        dbgPrint(L"Catalog file %s still in use...", path);
    else
        m_Catalogs.remove(*open);
}

// Ignores the use counts. A later fmgCloseCatalog for one of these finds nothing and returns.
void fmgFileManagerClass::fmgCloseAllCatalogs()
{
    Lock lock{m_Lock};
    m_Catalogs.clear();
}

int fmgFileManagerClass::fmgSetCatalogsOnly(int catalogsOnly)
{
    Lock lock{m_Lock};
    // Handing back the old value lets a caller change the setting for a while and then restore it.
    return std::exchange(m_CatalogsOnly, catalogsOnly);
}

// Affects later opens only; catalogs already in the list are not checked again.
void fmgFileManagerClass::fmgSetRequiredStamp(int stamp)
{
    Lock lock{m_Lock};
    m_RequiredStamp = stamp;
}

void fmgFileManagerClass::fmgSetRefusedStamp(int stamp)
{
    Lock lock{m_Lock};
    m_RefusedStamp = stamp;
}

int fmgFileManagerClass::fmgSetProtectedOnly(int protectedOnly)
{
    Lock lock{m_Lock};
    return std::exchange(m_ProtectedOnly, protectedOnly);
}

// Adds up the catalogs one by one, so a file held in two of them counts twice. Upper-casing both
// arguments makes their case irrelevant.
int fmgFileManagerClass::fmgCountCatalogFiles(const wchar_t* directory, const wchar_t* extension)
{
    Lock lock{m_Lock};
    return shielded(0, [&] {
        int count = 0;
        for (const auto& open : m_Catalogs)
            count += open.catalog->fmgCountFiles(pathUpperCased(directory), pathUpperCased(extension));
        return count;
    });
}

void fmgFileManagerClass::fmgListCatalogFiles(strListBuffer* names, const wchar_t* directory, const wchar_t* extension,
                                              int withoutExtension)
{
    if (!names)
        return;
    Lock lock{m_Lock};
    shielded([&] {
        for (const auto& open : m_Catalogs)
            open.catalog->fmgListFiles(*names, pathUpperCased(directory), pathUpperCased(extension), withoutExtension);
    });
}

void fmgFileManagerClass::fmgDumpCatalog(const wchar_t* path, const wchar_t* listingPath)
{
    Lock lock{m_Lock};
    // Noted first so that a catalog the caller had open keeps its use count, and one opened just
    // for the listing is closed again.
    const bool wasOpen = fmgIsCatalogOpen(path);
    if (!wasOpen)
        fmgOpenCatalog(path, kPriorityFixed);
    // The temporary open is bound by the stamp and protection rules too. If it was refused there
    // is no entry, no listing is made, and the close below does nothing.
    if (const auto* open = m_Catalogs.find(path))
        shielded([&] { open->catalog->fmgDumpListing(listingPath); });
    if (!wasOpen)
        fmgCloseCatalog(path);
}

bool fmgFileManagerClass::fmgIsCatalogOpen(const wchar_t* path)
{
    Lock lock{m_Lock};
    return m_Catalogs.find(path) != nullptr;
}

int fmgFileManagerClass::fmgIsCatalogOutdated(const wchar_t* path)
{
    Lock lock{m_Lock};
    const auto* open = m_Catalogs.find(path);
    // The comparison becomes an int: version 2 gives 1 and version 3 gives 0.
    return open ? open->catalog->fmgGetHeader().version < kFirstCurrentVersion : -1;
}

int fmgFileManagerClass::fmgGetCatalogStamp(const wchar_t* path)
{
    Lock lock{m_Lock};
    const auto* open = m_Catalogs.find(path);
    return open ? open->catalog->fmgGetStamp() : kNoStamp;
}

int fmgFileManagerClass::fmgSetCatalogPriority(const wchar_t* path, int priority)
{
    Lock lock{m_Lock};
    auto* open = m_Catalogs.find(path);
    if (!open)
        return -1;
    // Must be read before setPriority changes the entry.
    const int oldPriority = open->priority;
    m_Catalogs.setPriority(*open, priority);
    return oldPriority;
}

// The catalog stays in the list with its use count untouched; only its system handle is given up.
void fmgFileManagerClass::fmgCloseCatalogHandle(const wchar_t* path)
{
    Lock lock{m_Lock};
    if (const auto* open = m_Catalogs.find(path))
        open->catalog->fmgCloseHandle();
}

void fmgFileManagerClass::fmgCloseAllCatalogHandles()
{
    Lock lock{m_Lock};
    for (const auto& open : m_Catalogs)
        open.catalog->fmgCloseHandle();
}
