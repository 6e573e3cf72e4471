/*
 * Offers file and folder operations as free functions. Those that may concern catalogs or the file
 * manager's own directories go through the bound manager; the others call Windows or the run-time
 * library directly. While no manager is bound, questions about a file's existence, size and
 * checksum give false or 0. Counting and listing share one search loop that hands each match to a
 * visitor.
 */
#include "core/files/file_functions.h"

#include "core/containers/string_list.h"
#include "core/files/managed_file.h"
#include "core/platform/replacement_file.h"
#include "core/services/binding.h"
#include "core/text/paths.h"

#include <direct.h>

namespace {

enum class Kind
{
    File,
    Folder
};

template <typename Visit>
void forEachMatch(const wchar_t* mask, Kind kind, Visit visit)
{
    WIN32_FIND_DATAW found;
    const HANDLE first = strIsEmpty(mask) ? INVALID_HANDLE_VALUE : FindFirstFileW(mask, &found);
    if (first == INVALID_HANDLE_VALUE)
        return;
    // Takes ownership only after the test above, so that FindClose() never gets an invalid handle.
    const UniqueResource<HANDLE, FindClose> search{first};
    do {
        const std::wstring_view name = found.cFileName;
        const Kind kindFound = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::Folder : Kind::File;
        // The name lies in the search buffer, which the next step overwrites, so a visitor must
        // use or copy it at once.
        if (kindFound == kind && name != L"." && name != L"..")
            visit(found.cFileName);
    } while (FindNextFileW(search.get(), &found));
}

int countMatches(const wchar_t* mask, Kind kind)
{
    int count = 0;
    forEachMatch(mask, kind, [&](const wchar_t*) { ++count; });
    return count;
}

// Half a copy would pass for the file from then on, so it gets its name only once it is whole.
bool copyFromCatalogs(const wchar_t* newName, const wchar_t* existingName)
{
    const auto bytes = readWholeFile(existingName, FileSource::Catalogs);
    if (!bytes)
        return false;
    // The new name is resolved against the manager's base directory, not the current one.
    PathBuffer base;
    g_Binding.files->fmgGetBaseDirectory(base.data(), base.capacity());
    PathBuffer target;
    pathCombine(base, newName, target);
    return replaceFile(target, *bytes);
}

} // namespace

bool pathFileExists(const wchar_t* name, FileSource where)
{
    return g_Binding.files && !strIsEmpty(name) && g_Binding.files->fmgFileExists(name, where);
}

int pathGetFileSize(const wchar_t* name, FileSource where)
{
    return g_Binding.files ? g_Binding.files->fmgGetFileSize(name, where) : 0;
}

uint32_t pathGetFileCheckSum(const wchar_t* name, FileSource where)
{
    return g_Binding.files ? g_Binding.files->fmgGetFileCheckSum(name, where) : 0;
}

bool pathCopyFile(const wchar_t* newName, const wchar_t* existingName, FileSource where)
{
    if (strIsEmpty(newName))
        return false;
    // A file on disk goes first unless only catalogs were asked for. FALSE lets the copy overwrite
    // an existing target.
    if (where != FileSource::Catalogs && pathFileExists(existingName, FileSource::Disk))
        return CopyFileW(existingName, newName, FALSE);
    return copyFromCatalogs(newName, existingName);
}

bool pathPushDirectory()
{
    return g_Binding.files && g_Binding.files->fmgPushDirectory();
}

void pathPopDirectory()
{
    if (g_Binding.files)
        g_Binding.files->fmgPopDirectory();
}

bool pathChangeDirectory(const wchar_t* path)
{
    if (strIsEmpty(path))
        return false;
    // The two calls report success in opposite ways: the manager with a value other than 0, the
    // run-time library with 0.
    return g_Binding.files ? g_Binding.files->fmgChangeDirectory(path) != 0 : _wchdir(path) == 0;
}

// Trying to enter the folder would move the current directory under every other thread.
bool pathDirectoryExists(const wchar_t* path)
{
    const DWORD attributes = strIsEmpty(path) ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool pathMakeDirectory(const wchar_t* path)
{
    // Creates only the last folder of the path; it fails when a parent is missing or the folder
    // exists.
    return !strIsEmpty(path) && _wmkdir(path) == 0;
}

bool pathRemoveDirectory(const wchar_t* path)
{
    // Fails on a folder that isn't empty.
    return !strIsEmpty(path) && _wrmdir(path) == 0;
}

bool pathDeleteFile(const wchar_t* name)
{
    return !strIsEmpty(name) && DeleteFileW(name);
}

void pathDeleteFiles(const wchar_t* mask)
{
    // Collects the names before deleting, so that the folder doesn't change under a running
    // search.
    strListBuffer names{pathRoomForNames(pathCountFiles(mask))};
    pathListFiles(names, mask, false);
    for (const wchar_t* name : names)
        pathDeleteFile(name);
}

bool pathMoveFile(const wchar_t* newName, const wchar_t* existingName)
{
    // Unlike pathCopyFile() on a disk file, this fails when the new name is already taken.
    return !strIsEmpty(newName) && !strIsEmpty(existingName) && MoveFileW(existingName, newName);
}

int pathCountFiles(const wchar_t* mask)
{
    return countMatches(mask, Kind::File);
}

void pathListFiles(strListBuffer& names, const wchar_t* mask, bool withoutExtension)
{
    forEachMatch(mask, Kind::File, [&](const wchar_t* found) {
        PathBuffer name{found};
        if (withoutExtension)
            pathRemoveExtension(name, name);
        names.strListAppend(name);
    });
}

int pathCountDirectories()
{
    return countMatches(kEveryFile, Kind::Folder);
}

void pathListDirectories(strListBuffer& names)
{
    forEachMatch(kEveryFile, Kind::Folder, [&](const wchar_t* name) { names.strListAppend(name); });
}
