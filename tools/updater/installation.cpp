#include "tools/updater/installation.h"

#include "core/files/file_functions.h"
#include "core/ini/ini_file.h"
#include "core/services/binding.h"
#include "core/text/command_line.h"
#include "core/text/format.h"

namespace {

constexpr wchar_t kMakerFolder[] = L"Quarnel";

// Of several that a player has, the first is updated.
constexpr wchar_t kEditions[][32] = {
    L"Vantorel Ostmere",          L"Vantorel Ostmere Northmarch", L"Vantorel Ostmere Saltreach",
    L"Vantorel Ostmere Dunefall", L"Vantorel Ostmere Highfen",    L"Vantorel Ostmere Demo",
};

PathBuffer inFolder(const wchar_t* folder, const wchar_t* name)
{
    PathBuffer path;
    pathJoin(name, folder, path);
    return path;
}

// The current folder changes before these paths are used, and a relative one would then mean another place.
PathBuffer fullPathOf(const PathBuffer& path)
{
    const PathBuffer full = pathResolve(path);
    return full.empty() ? path : full;
}

PathBuffer readSwitch(const cmdLineClass& switches, const wchar_t* name)
{
    PathBuffer value;
    switches.cmdGetValue(name, value);
    strTrim(value.data());
    return value;
}

PathBuffer findProgramFolder(const PathBuffer& given)
{
    if (pathDirectoryExists(given))
        return fullPathOf(given);
    const PathBuffer start{g_Binding.shell->appGetProgramDirectory()};
    return strCompare(pathFindFileName(start), L"util", Case::Ignore) ? fullPathOf(inFolder(start, L"..")) : start;
}

PathBuffer findEdition(const PathBuffer& given, const wchar_t* baseFolder)
{
    if (!given.empty())
        return given;
    for (const wchar_t* edition : kEditions) {
        if (pathDirectoryExists(inFolder(baseFolder, edition)))
            return PathBuffer{edition};
    }
    return {};
}

} // namespace

Installation updFindInstallation(const wchar_t* commandLine)
{
    const cmdLineClass switches{commandLine, L"-"};
    const PathBuffer baseFolder = fullPathOf(inFolder(g_Binding.shell->appGetSavedGameDirectory(), kMakerFolder));

    Installation found;
    found.edition = findEdition(readSwitch(switches, L"f"), baseFolder);
    found.programFolder = findProgramFolder(readSwitch(switches, L"p"));
    found.downloadFolder = inFolder(baseFolder, L"AutoUpdate");

    pathChangeDirectory(baseFolder);
    // Without an edition its folder would be the base folder, whose files belong to no edition.
    if (!found.edition.empty() && pathChangeDirectory(inFolder(baseFolder, found.edition)))
        iniFileClass{L"Version.ini"}.iniGetString(L"Version", L"BuildDate", L"", found.version);
    return found;
}

void updPrepareDownloadFolder(const Installation& installation)
{
    if (const ScopedDirectory inside{installation.downloadFolder})
        pathDeleteFiles(L"*.exe");
    else
        pathMakeDirectory(installation.downloadFolder);
}

std::wstring updFormatParameters(const Installation& installation)
{
    PathBuffer game;
    pathMakeFileName(installation.programFolder, installation.edition, L".exe", game);
    return strFormat(L"/APP=%s /D=%s", game.c_str(), installation.programFolder.c_str());
}
