#pragma once

#include "core/text/paths.h"

#include <string>

/// The copy of the game that is to be updated. Its folders are full paths.
struct Installation
{
    /// Names both the edition's saved-game folder and its program. Empty when none was given or found.
    PathBuffer edition;
    PathBuffer programFolder;
    /// Empty when the edition's Version.ini does not say.
    PathBuffer version;
    /// "AutoUpdate", beside the editions' saved-game folders.
    PathBuffer downloadFolder;
};

// These two need the core services.

/// Takes the edition from the switch "-f:" and the program folder from "-p:", and looks for whichever is not given.
/// Makes the edition's folder the current one, which the update program inherits.
Installation updFindInstallation(const wchar_t* commandLine);
/// Makes the download folder, or deletes the programs that earlier runs left in it.
void updPrepareDownloadFolder(const Installation& installation);

/// What the update program is started with.
std::wstring updFormatParameters(const Installation& installation);
