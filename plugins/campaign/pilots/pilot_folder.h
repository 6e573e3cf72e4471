#pragma once

#include "core/text/paths.h"

/// The mission manager's folder for the pilot files, their portraits and the saved campaigns; empty without one.
PathBuffer mnuGetPilotFolder();

/// The path of a pilot file, with "plt" added to a name that has no extension. Empty when the name is empty or does not
/// lead to a file inside the pilot data folder.
PathBuffer mnuGetPilotFilePath(const wchar_t* fileName);

/// Like `pathFileExists`, but also true for a file that cannot be opened just now because another program has it.
bool mnuIsFilePresent(const wchar_t* path);

/// Whether Windows takes the name for a device in whichever folder it stands, as it does "NUL.SAV".
bool mnuIsDeviceName(const wchar_t* fileName);
