#pragma once

#include "core/text/paths.h"

#include <optional>

/// Where the program that leads from one version to another is found, and where it is put.
struct UpdateFiles
{
    // On the update server.
    PathBuffer sizePath;
    PathBuffer serverPath;

    PathBuffer downloadPath;
};

/// Nothing when the versions do not make the name of a file in `downloadFolder`.
std::optional<UpdateFiles> updNameFiles(std::wstring_view installedVersion, std::wstring_view onlineVersion,
                                        const wchar_t* downloadFolder);
