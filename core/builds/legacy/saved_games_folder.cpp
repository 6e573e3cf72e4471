#include "core/builds/legacy/legacy.h"
#include "core/services/shell_base.h"

#include <shlobj.h>

namespace {

constexpr int kFirstVersionWithSavedGames = 6;

} // namespace

PathBuffer appFindSavedGamesFolderLegacy()
{
    const bool inProfile = appWindowsMajorVersion() >= kFirstVersionWithSavedGames;
    const int folderId = inProfile ? CSIDL_PROFILE : CSIDL_PERSONAL;
    PathBuffer folder;
    if (FAILED(SHGetFolderPathW(nullptr, folderId | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder.data())))
        return {};
    if (inProfile)
        strAppend(folder, L"\\Saved Games");
    return folder;
}
