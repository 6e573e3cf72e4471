/*
 * Finds the pilot data folder, builds paths of pilot files in it and classifies file names. A path
 * is handed out only if liesInside finds that it stays within the folder; otherwise the caller
 * gets an empty one.
 */
#include "plugins/campaign/pilots/pilot_folder.h"

#include "core/files/file_functions.h"
#include "core/services/interface_ref.h"
#include "engine/mission_manager.h"

namespace {

bool liesInside(const wchar_t* path, const wchar_t* folder)
{
    PathBuffer prefix = pathResolve(folder);
    // Appending an empty name ends the folder with a separator, so that "Pilots2\a.plt" does not
    // pass as lying in "Pilots".
    pathAppendName(prefix, L"");
    const PathBuffer full = pathResolve(path);
    // A length of 0 means there is no folder to compare with. The colon is looked for only behind
    // the prefix, since the drive's own colon stands before it.
    const size_t length = prefix.view().size();
    // Behind a colon a name leads into a stream of some other file.
    return length > 0 && full.view().size() > length &&
           strCompareN(full, prefix, static_cast<int>(length), Case::Ignore) &&
           full.view().find(L':', length) == std::wstring_view::npos;
}

} // namespace

PathBuffer mnuGetPilotFolder()
{
    PathBuffer folder;
    if (const auto missions = intAcquire<mmgIMissionManagerClass>())
        missions->mmgGetPilotDataDirectory(folder.data(), folder.capacity());
    return folder;
}

PathBuffer mnuGetPilotFilePath(const wchar_t* fileName)
{
    const PathBuffer folder = mnuGetPilotFolder();
    PathBuffer path;
    pathMakeFileName(folder, fileName, L"plt", path);
    // An empty folder makes the path relative, so it is checked against the current folder
    // instead.
    return liesInside(path, folder.empty() ? kCurrentFolder : folder.c_str()) ? path : PathBuffer{};
}

bool mnuIsFilePresent(const wchar_t* path)
{
    // The attributes also show entries that pathFileExists does not report; directories are ruled
    // out again.
    return pathFileExists(path) || (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES && !pathDirectoryExists(path));
}

bool mnuIsDeviceName(const wchar_t* fileName)
{
    // Windows resolves a reserved name such as NUL to a path in the device namespace, which has
    // this prefix.
    return pathResolve(fileName).view().starts_with(L"\\\\.\\");
}
