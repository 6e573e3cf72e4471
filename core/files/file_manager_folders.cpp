// The file manager's base folder, directory stack and cache.

#include "core/files/file_functions.h"
#include "core/files/file_manager.h"
#include "core/platform/replacement_file.h"
#include "core/platform/shielded.h"
#include "core/services/debug_output.h"

#include <direct.h>

namespace {

constexpr size_t kDeepestDirectoryStack = 16384;

const wchar_t* orCurrentFolder(const wchar_t* path)
{
    return strIsEmpty(path) ? kCurrentFolder : path;
}

} // namespace

void fmgFileManagerClass::fmgSetBaseDirectory(const wchar_t* path)
{
    Lock lock{m_Lock};
    m_BaseFolder = orCurrentFolder(path);
}

void fmgFileManagerClass::fmgGetBaseDirectory(wchar_t* out, int size)
{
    Lock lock{m_Lock};
    strCopy(strBuffer(out, size), m_BaseFolder.view());
}

PathBuffer fmgFileManagerClass::inBaseFolder(const wchar_t* name) const
{
    PathBuffer path;
    pathCombine(m_BaseFolder, name, path);
    return path;
}

int fmgFileManagerClass::fmgDirectoryExists(const wchar_t* path)
{
    Lock lock{m_Lock};
    return pathDirectoryExists(path);
}

int fmgFileManagerClass::fmgPushDirectory()
{
    Lock lock{m_Lock};
    PathBuffer directory;
    pathGetCurrentDirectory(directory);
    if (directory.empty() || m_DirectoryStack.size() == kDeepestDirectoryStack) {
        dbgPrintError(L"Error PushDirectory - unable to push directory %s", directory.c_str());
        return 0;
    }
    try {
        m_DirectoryStack.emplace_back(directory.view());
        return 1;
    } catch (const std::bad_alloc&) {
        dbgPrintError(L"Error PushDirectory - unable to allocate memory for %s", directory.c_str());
        return 0;
    }
}

void fmgFileManagerClass::fmgPopDirectory()
{
    Lock lock{m_Lock};
    if (m_DirectoryStack.empty())
        return;
    fmgChangeDirectory(m_DirectoryStack.back().c_str());
    m_DirectoryStack.pop_back();
}

// The lock keeps another thread from changing the folder in which files are being deleted.
int fmgFileManagerClass::fmgChangeDirectory(const wchar_t* path)
{
    Lock lock{m_Lock};
    return !strIsEmpty(path) && _wchdir(path) == 0;
}

void fmgFileManagerClass::fmgSetCacheDirectory(const wchar_t* path)
{
    Lock lock{m_Lock};
    m_CacheFolder = orCurrentFolder(path);
    if (!pathDirectoryExists(m_CacheFolder))
        pathMakeDirectory(m_CacheFolder);
}

void fmgFileManagerClass::fmgGetCacheDirectory(wchar_t* out, int size)
{
    Lock lock{m_Lock};
    strCopy(strBuffer(out, size), m_CacheFolder.view());
}

void fmgFileManagerClass::fmgEnableCache(int enable)
{
    Lock lock{m_Lock};
    m_CacheEnabled = enable != 0;
}

PathBuffer fmgFileManagerClass::inCacheFolder(const wchar_t* name) const
{
    PathBuffer path;
    pathCombine(m_CacheFolder, nameOnDisk(name), path);
    return path;
}

// Without a folder of its own the cache is in the current directory, which may hold the game itself or its saves.
bool fmgFileManagerClass::hasCacheFolder() const
{
    return !m_CacheFolder.empty() && m_CacheFolder.view() != kCurrentFolder;
}

// A cache file hides the real one, so half of one must never be left behind.
int fmgFileManagerClass::fmgWriteCacheFile(const wchar_t* name, const void* data, int size)
{
    Lock lock{m_Lock};
    if (!m_CacheEnabled || strIsEmpty(name) || !data || size <= 0)
        return 0;
    const std::span bytes{static_cast<const std::byte*>(data), static_cast<size_t>(size)};
    if (shielded(false, [&] { return replaceFile(inCacheFolder(name), bytes); }))
        return 1;
    dbgPrintError(L"Unable to create cache file %s!", name);
    return 0;
}

void fmgFileManagerClass::deleteMatchingFiles(const wchar_t* folder, const wchar_t* mask)
{
    Lock lock{m_Lock};
    // A mask that led into a subfolder would have that folder's names deleted in this one.
    if (nameOnDisk(mask) != mask || !fmgPushDirectory())
        return;
    if (fmgChangeDirectory(folder))
        pathDeleteFiles(mask);
    fmgPopDirectory();
}
