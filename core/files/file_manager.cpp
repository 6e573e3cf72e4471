// The file manager's life and its open files.

#include "core/files/file_manager.h"

#include "core/files/crc32.h"
#include "core/platform/shielded.h"
#include "core/services/debug_output.h"

#include <algorithm>
#include <climits>

namespace {

// A descriptor never reaches the bits in which a catalog file's handle holds its number.
constexpr int kCatalogHandleShift = 16;
// 32767, the largest number that still gives a positive int after the shift. Number 1 becomes
// handle 65536 and number 32767 becomes 2147418112.
constexpr int kLastCatalogFileNumber = INT_MAX >> kCatalogHandleShift;

// Differs from 0, which fmgGetCheckSum gives for an empty or unreadable file.
constexpr uint32_t kCheckSumOfMissingFile = UINT32_MAX;

fmgFileManagerClass g_FileManager;

} // namespace

// Puts every setting back to its start and drops whatever was open, so the same object can be
// registered again. fmgShutdown and fmgSetBaseDirectory take the lock a second time here, which
// needs a re-entrant lock.
void fmgFileManagerClass::fmgInit()
{
    Lock lock{m_Lock};
    fmgShutdown();
    m_CacheEnabled = false;
    m_CacheFolder = L"";
    fmgSetBaseDirectory(nullptr);
    m_CatalogsOnly = 0;
    m_RequiredStamp = m_RefusedStamp = kNoStamp;
    m_ProtectedOnly = 0;
    m_LastCatalogFileNumber = 0;
}

void fmgFileManagerClass::fmgShutdown()
{
    Lock lock{m_Lock};
    m_DiskFiles.clear();
    m_CatalogFiles.clear();
    m_Catalogs.clear();
    // Assigning a new vector also gives up the storage, which clear() would keep. The saved
    // directories are forgotten, not returned to.
    m_DirectoryStack = std::vector<std::wstring>{};
}

// Gives an empty DiskFile when nothing could be opened. With m_CatalogsOnly set even
// FileSource::Disk finds nothing, because the setting is tested before the source matters.
DiskFile fmgFileManagerClass::openOnDisk(const wchar_t* name, FileSource where) const
{
    if (m_CatalogsOnly || where == FileSource::Catalogs)
        return {};
    // A name missing from the cache falls through to the base folder, so the cache may hold just
    // some of the files.
    if (m_CacheEnabled) {
        if (DiskFile cached = DiskFile::open(inCacheFolder(name)))
            return cached;
    }
    return DiskFile::open(inBaseFolder(name));
}

int fmgFileManagerClass::fmgOpenFile(const wchar_t* name, FileSource where)
{
    Lock lock{m_Lock};
    if (strIsEmpty(name))
        return kNoFile;
    if (DiskFile file = openOnDisk(name, where))
        return keep(std::move(file));
    if (where == FileSource::Disk)
        return kNoFile;

    // The catalog is later asked to open its file without being given a name, so it relies on the
    // entry this search has just found. The lock must stay held across both steps, or another
    // thread's search could come between them.
    fmgCatalogClass* catalog = m_Catalogs.findFile(name);
    const int handle = catalog ? shielded(kNoFile, [&] { return keep(catalog->fmgOpenCheckedFile()); }) : kNoFile;
    if (handle == kNoFile)
        dbgPrintWarning(L"File %s not found!", name);
    return handle;
}

// Ignores both the cache and m_CatalogsOnly. While the cache is enabled, a cache file of the same
// name is still the one that fmgOpenFile finds.
int fmgFileManagerClass::fmgCreateFile(const wchar_t* name)
{
    Lock lock{m_Lock};
    if (DiskFile file = DiskFile::create(inBaseFolder(name)))
        return keep(std::move(file));
    dbgPrintError(L"Unable to create file %s!", name);
    return kNoFile;
}

int fmgFileManagerClass::keep(DiskFile file)
try {
    // The descriptor must be read before the file is moved into the map.
    const int handle = file.descriptor();
    m_DiskFiles.emplace(handle, std::move(file));
    return handle;
} catch (const std::bad_alloc&) {
    dbgPrintError(L"Unable to allocate memory for file handle!");
    return kNoFile;
}

int fmgFileManagerClass::keep(std::unique_ptr<fmgCatalogFile> file)
{
    if (!file)
        return kNoFile;
    // With all 32767 numbers in use the loop below would never find a free one.
    if (std::ssize(m_CatalogFiles) == kLastCatalogFileNumber) {
        dbgPrintError(L"Unable to add file handle list!");
        return kNoFile;
    }
    int handle;
    do {
        // Counts on from the last number instead of reusing the lowest free one, so a closed
        // handle stays unknown until the numbers wrap. After 32767 the remainder is 0 and the next
        // number is 1. Number 0 is skipped because its handle, 0, could also be a descriptor.
        m_LastCatalogFileNumber = m_LastCatalogFileNumber % kLastCatalogFileNumber + 1;
        handle = m_LastCatalogFileNumber << kCatalogHandleShift;
    } while (m_CatalogFiles.contains(handle));
    m_CatalogFiles.emplace(handle, std::move(file));
    return handle;
}

// The pointer stays good until the handle is closed, even when the map grows, but may be used only
// under the lock.
DiskFile* fmgFileManagerClass::diskFile(int handle)
{
    const auto open = m_DiskFiles.find(handle);
    return open == m_DiskFiles.end() ? nullptr : &open->second;
}

fmgCatalogFile* fmgFileManagerClass::catalogFile(int handle)
{
    const auto open = m_CatalogFiles.find(handle);
    return open == m_CatalogFiles.end() ? nullptr : open->second.get();
}

// A handle is in one map at most, so its kind need not be known. kNoFile and unknown handles are
// in neither and change nothing.
void fmgFileManagerClass::fmgCloseFile(int handle)
{
    Lock lock{m_Lock};
    m_DiskFiles.erase(handle);
    m_CatalogFiles.erase(handle);
}

int fmgFileManagerClass::fmgRead(int handle, void* buffer, int size)
{
    Lock lock{m_Lock};
    if (!buffer || size <= 0)
        return 0;
    const std::span bytes{static_cast<std::byte*>(buffer), static_cast<size_t>(size)};
    if (fmgCatalogFile* file = catalogFile(handle))
        return file->read(bytes);
    DiskFile* file = diskFile(handle);
    return file ? file->read(bytes) : 0;
}

// An unknown handle gives 0, which cannot be told from a position at the start.
int fmgFileManagerClass::fmgSeek(int handle, int offset, SeekOrigin origin)
{
    Lock lock{m_Lock};
    if (fmgCatalogFile* file = catalogFile(handle))
        return file->seek(offset, origin);
    DiskFile* file = diskFile(handle);
    return file ? file->seek(offset, origin) : 0;
}

// Looks among the disk files only, so a catalog file's handle writes nothing and gives 0.
int fmgFileManagerClass::fmgWrite(int handle, const void* data, int size)
{
    Lock lock{m_Lock};
    DiskFile* file = diskFile(handle);
    return file && data && size > 0 ? file->write({static_cast<const std::byte*>(data), static_cast<size_t>(size)}) : 0;
}

int fmgFileManagerClass::fmgTell(int handle)
{
    Lock lock{m_Lock};
    DiskFile* file = diskFile(handle);
    return file ? file->seek(0, SeekOrigin::Current) : -1;
}

// An empty optional means not found, which keeps a missing file apart from one of 0 bytes. The
// disk file is opened just to be measured and never gets a handle.
std::optional<int64_t> fmgFileManagerClass::sizeOf(const wchar_t* name, FileSource where)
{
    Lock lock{m_Lock};
    if (const DiskFile file = openOnDisk(name, where))
        return file.size();
    if (fmgCatalogClass* catalog = where == FileSource::Disk ? nullptr : m_Catalogs.findFile(name))
        return catalog->fmgGetFoundEntrySize();
    return std::nullopt;
}

int fmgFileManagerClass::fmgFileExists(const wchar_t* name, FileSource where)
{
    return sizeOf(name, where).has_value();
}

int fmgFileManagerClass::fmgGetFileSize(const wchar_t* name, FileSource where)
{
    const int64_t size = sizeOf(name, where).value_or(0);
    // A size beyond int is told as 0: a file of 3000000000 bytes looks like an empty one here,
    // though fmgFileExists still finds it.
    return size > 0 && size <= INT_MAX ? static_cast<int>(size) : 0;
}

int fmgFileManagerClass::fmgCheckFile(const wchar_t* name, int size, uint32_t checkSum)
{
    Lock lock{m_Lock};
    // A missing file has no size and so equals no number. The checksum, which costs a full read,
    // is worked out only when the size already matches.
    return sizeOf(name, FileSource::Any) == size && fmgGetCheckSum(name, size) == checkSum;
}

uint32_t fmgFileManagerClass::fmgGetFileCheckSum(const wchar_t* name, FileSource where)
{
    Lock lock{m_Lock};
    if (!fmgFileExists(name, where))
        return kCheckSumOfMissingFile;
    return fmgGetCheckSum(name, fmgGetFileSize(name, where), where);
}

// Reads in pieces and counts `size` down: 40000 bytes come as 16384, 16384 and 7232. At 0 the next
// read asks for nothing and ends the loop. If the file ends early, `size` stays above 0 and the
// partial checksum is thrown away.
uint32_t fmgFileManagerClass::fmgGetCheckSum(const wchar_t* name, int size, FileSource where)
{
    if (size <= 0)
        return 0;
    const int handle = fmgOpenFile(name, where);
    if (handle == kNoFile) {
        dbgPrintError(L"fmgGetCheckSum: unable to open %s!", name);
        return 0;
    }
    uint32_t checkSum = 0;
    std::byte piece[16 * 1024];
    for (int count; (count = fmgRead(handle, piece, std::min<int>(size, sizeof piece))) > 0; size -= count)
        checkSum = crc32(std::span{piece}.first(count), checkSum);
    fmgCloseFile(handle);
    return size == 0 ? checkSum : 0;
}

void fmgRegister(intIInterfaceManagerClass& manager)
{
    // Must come before registering, so that whoever finds the interface gets it in its starting
    // state.
    g_FileManager.fmgInit();
    dbgPrint(L"FileManager initialized...");
    intRegister<fmgIFileManagerClass>(manager, g_FileManager);
}

void fmgUnregister(intIInterfaceManagerClass& manager)
{
    dbgPrint(L"FileManager deinitialized...");
    g_FileManager.fmgShutdown();
    manager.intUnregisterInterface(fmgIFileManagerClass::kCode);
}
