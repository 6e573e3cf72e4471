#include "core/platform/unique_handle.h"
#include "core/services/application_shell.h"

#include <shlobj.h>

void appStartShell()
{
    wchar_t* folder = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_SavedGames, KF_FLAG_CREATE, nullptr, &folder);
    const UniqueResource<wchar_t*, CoTaskMemFree> owner{folder};
    g_Shell.appInitShell(SUCCEEDED(result) ? folder : L"");
}
