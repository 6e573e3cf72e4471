#pragma once

#include "core/text/paths.h"

class cmdLineClass;
class iniFileClass;

/// A folder of the installation, and the player's folder of the same name whose files take precedence.
struct appFolderPair
{
    PathBuffer install;
    PathBuffer mods;
};

struct appFolders
{
    /// Shared by all the maker's games and the updater.
    PathBuffer userBase;
    /// Holds the options file. The player's other files are in the working folder, which differs when mods are on.
    PathBuffer savedGame;

    PathBuffer modules;
    appFolderPair menu;
    appFolderPair flight;
    appFolderPair objects;
    appFolderPair terrains;
    appFolderPair speech;
    // On the mods side.
    PathBuffer sounds;
    PathBuffer campaigns;
    // In the working folder.
    PathBuffer controls;
    PathBuffer missions;
    PathBuffer pilotData;
    PathBuffer screenshots;
};

/// The files that the engine modules are told of, and the catalogs that are opened for them.
struct appDataFiles
{
    PathBuffer menuConfiguration;
    PathBuffer menuData;
    PathBuffer menuText;
    PathBuffer flightConfiguration;
    PathBuffer flightData;
    PathBuffer flightText;
    PathBuffer objectList;
    PathBuffer missionControlList;
    PathBuffer pilotList;
    PathBuffer speechData;
    PathBuffer speechText;
    /// Empty when there is none.
    PathBuffer moduleData;
};

extern appFolders g_Folders;
extern appDataFiles g_DataFiles;

/// Finds and creates the user base folder and the saved-game folder, which the options file is read from.
void appSetUpUserFolders(iniFileClass& configuration, const cmdLineClass& switches);

/// Finds the other folders and the data files, and creates the folders that the game writes to. The working folder
/// becomes the current one and the shell's saved-game folder, and the shell gets its common folder.
void appSetUpWorkingFolders(iniFileClass& configuration, iniFileClass& options, const cmdLineClass& switches);
