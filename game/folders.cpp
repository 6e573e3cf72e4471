/*
 * Works out where the program reads and writes, in two steps that share the global folder and file
 * tables. The first step needs just the main configuration and the switches; it finds the
 * saved-game folder, from which the options file can then be read. The second step uses those
 * options to choose the working folder and the mods side, and combines the other paths from these
 * and the installation folder. It starts from the first step's saved-game folder, so the two must
 * run in that order.
 */
#include "game/folders.h"

#include "core/files/file_functions.h"
#include "core/ini/ini_file.h"
#include "core/services/application_shell.h"
#include "core/services/shell_calls.h"
#include "core/text/command_line.h"

appFolders g_Folders;
appDataFiles g_DataFiles;

namespace {

// Holds references, not copies: the table exists before the paths have values, so the folder is
// looked up at the moment the file's path is combined.
struct DataFile
{
    PathBuffer& path;
    const PathBuffer& folder;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* fallback;
};

// The file name is the value of the key, or the last column when the key is missing. Without a
// DataFile key in [MenuSystem], menuData becomes MenuData.cat in the installation's Menu folder.
constexpr DataFile kDataFiles[] = {
    {g_DataFiles.menuConfiguration, g_Folders.menu.mods, L"MenuSystem", L"InitFile", L"MenuSystem.ini"},
    {g_DataFiles.menuData, g_Folders.menu.install, L"MenuSystem", L"DataFile", L"MenuData.cat"},
    {g_DataFiles.menuText, g_Folders.menu.install, L"MenuSystem", L"TextFile", L"MenuText.cat"},
    {g_DataFiles.flightConfiguration, g_Folders.flight.mods, L"FlightEngine", L"InitFile", L"FlightEngine.ini"},
    {g_DataFiles.flightData, g_Folders.flight.install, L"FlightEngine", L"DataFile", L"FlightData.cat"},
    {g_DataFiles.flightText, g_Folders.flight.install, L"FlightEngine", L"TextFile", L"FlightText.cat"},
    {g_DataFiles.objectList, g_Folders.objects.mods, L"Objects", L"InitFile", L"ObjectList.ini"},
    {g_DataFiles.missionControlList, g_Folders.flight.mods, L"MissionManager", L"InitFile", L"MissionControlList.ini"},
    {g_DataFiles.pilotList, g_Folders.pilotData, L"MissionManager", L"PilotListFile", L"PilotList.ini"},
    {g_DataFiles.speechData, g_Folders.speech.install, L"Speech", L"DataFile", L"Speech.cat"},
    {g_DataFiles.speechText, g_Folders.speech.install, L"Speech", L"TextFile", L"SpeechText.cat"},
    {g_DataFiles.moduleData, g_Folders.menu.install, L"Module", L"ModuleDataFile", L""},
};

// The path comes back whether or not the folder could be made, so callers can use the call inside
// an assignment but learn nothing of a failure.
PathBuffer created(const PathBuffer& folder)
{
    if (!pathDirectoryExists(folder))
        pathMakeDirectory(folder);
    return folder;
}

/// The fallback also stands in for a switch without a value.
PathBuffer switchValue(const cmdLineClass& switches, const wchar_t* name, const wchar_t* fallback)
{
    PathBuffer value;
    switches.cmdGetValue(name, value);
    // A value of nothing but blanks counts as no value.
    return strIsEmpty(strTrim(value.data())) ? PathBuffer{fallback} : value;
}

// Used below the saved-game, the user and the common directory alike, so that each of them gets a
// base folder of the same name.
PathBuffer createBaseFolder(const wchar_t* root, iniFileClass& configuration)
{
    return created(pathCombined(root, configuration.iniGetString(L"Directory", L"BaseDirectory", L"Quarnel")));
}

// The base folder is created on the way, so the parent exists before the program's own folder is
// made. By default the result is Quarnel and then the program name, below the root.
PathBuffer createProgramFolder(const wchar_t* root, iniFileClass& configuration)
{
    return created(pathCombined(createBaseFolder(root, configuration), g_Shell.appGetProgramName()));
}

// The switch wins over the options file, whose directory is merely the fallback here.
PathBuffer createModsFolder(iniFileClass& options, const cmdLineClass& switches)
{
    // It is about to become the current folder, from where a relative path would lead elsewhere.
    const PathBuffer folder = pathResolve(switchValue(switches, L"mods", options.iniGetString(L"Mods", L"Directory")));
    // No folder at all would put the player's files into the installation.
    return folder.empty() ? g_Folders.savedGame : created(folder);
}

// The mods side holds the folders that pair with the installation's, and the working folder holds
// the player's own files. Both are the same folder when mods are on.
void findFolders(iniFileClass& configuration, iniFileClass& options, const wchar_t* working, const wchar_t* modsSide)
{
    const wchar_t* install = g_Shell.appGetProgramDirectory();
    const auto name = [&](const wchar_t* key, const wchar_t* fallback) {
        return configuration.iniGetString(L"Directory", key, fallback);
    };
    // For "Menu" this gives the Menu folder of the installation and the Menu folder of the mods
    // side.
    const auto pair = [&](const wchar_t* folder) {
        return appFolderPair{pathCombined(install, folder), pathCombined(modsSide, folder)};
    };

    g_Folders.modules = pathCombined(install, name(L"SystemDirectory", L"Core"));
    g_Folders.menu = pair(L"Menu");
    g_Folders.flight = pair(L"Flight");
    g_Folders.objects = pair(L"Objects");
    g_Folders.terrains = pair(name(L"TerrainDirectory", L"Terrains"));
    g_Folders.speech = pair(name(L"SpeechDirectory", L"Speech"));
    g_Folders.sounds = pathCombined(modsSide, name(L"SoundDirectory", L"Sounds"));
    g_Folders.campaigns = pathCombined(modsSide, name(L"CampaignsDirectory", L"Campaigns"));
    g_Folders.controls = pathCombined(working, name(L"ControlDirectory", L"Controls"));
    g_Folders.missions = pathCombined(working, name(L"MissionsDirectory", L"Missions"));
    g_Folders.pilotData = pathCombined(working, name(L"PilotDataDirectory", L"PilotData"));

    g_Folders.screenshots = options.iniGetString(L"ScreenShots", L"Directory");
    if (g_Folders.screenshots.empty()) {
        g_Folders.screenshots = pathCombined(working, name(L"ScreenShotsDirectory", L"ScreenShots"));
        // Written back so that the options hold a full path. Once it is there, a different working
        // folder no longer moves the screenshots.
        options.iniSetString(L"ScreenShots", L"Directory", g_Folders.screenshots);
    }
}

} // namespace

void appSetUpUserFolders(iniFileClass& configuration, const cmdLineClass& switches)
{
    // The switch replaces just the fallback: a GameDirectory key in the configuration wins over
    // it, and the program name serves when there is neither.
    const PathBuffer fallback = switchValue(switches, L"folder", g_Shell.appGetProgramName());
    g_Folders.userBase = createBaseFolder(g_Shell.appGetSavedGameDirectory(), configuration);
    g_Folders.savedGame =
        created(pathCombined(g_Folders.userBase, configuration.iniGetString(L"Directory", L"GameDirectory", fallback)));
}

void appSetUpWorkingFolders(iniFileClass& configuration, iniFileClass& options, const cmdLineClass& switches)
{
    // With mods off, the player's files stay in the saved-game folder and the mods side is the
    // program's folder below the user directory. With mods on, one folder replaces both.
    PathBuffer working = g_Folders.savedGame;
    PathBuffer modsSide = createProgramFolder(g_Shell.appGetUserDirectory(), configuration);
    if (options.iniGetBool(L"Mods", L"ModsEnabled", true))
        working = modsSide = createModsFolder(options, switches);
    appCallSetSavedGameDirectory(working);
    pathChangeDirectory(working);

    findFolders(configuration, options, working, modsSide);
    // Has to follow findFolders, which fills the folders that the table refers to.
    for (const DataFile& file : kDataFiles)
        file.path = pathCombined(file.folder, configuration.iniGetString(file.section, file.key, file.fallback));

    for (const PathBuffer& folder :
         {g_Folders.screenshots, g_Folders.missions, g_Folders.pilotData, g_Folders.controls, g_Folders.objects.mods})
        created(folder);
    g_Shell.appSetCommonDirectory(createProgramFolder(g_Shell.appGetCommonDirectory(), configuration));
}
