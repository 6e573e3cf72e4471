/*
 * Checks where the game puts its folders and files, given a configuration, an options file and a
 * command line. Each case goes through setUp, which fills the globals g_Folders, g_DataFiles and
 * g_Shell, and then compares paths relative to the scratch folder. One test varies the switches
 * and the mods options, the other renames nearly everything through the configuration.
 */
#include "core/services/application_shell.h"
#include "core/text/command_line.h"
#include "game/folders.h"
#include "tests/support/core_test.h"
#include "tests/support/ini_text.h"

namespace fs = std::filesystem;

namespace {

/// The scratch folder is the installation, and holds the user's saved-games folder "Saves".
class Folders : public CoreTest
{
protected:
    void setUp(std::string_view configurationText, std::string_view optionsText, const wchar_t* commandLine)
    {
        // Setting up the working folders changes the current folder, so a test that calls setUp
        // repeatedly has to return to the installation first.
        fs::current_path(m_Scratch.path());
        fs::create_directory(m_Saves);
        g_Shell.appInitShell(m_Saves.c_str());
        iniFileClass configuration = iniFrom(configurationText);
        iniFileClass options = iniFrom(optionsText);
        const cmdLineClass switches{commandLine, L"-"};
        // The user folders come first because the working folder can fall back on the saved-game
        // folder: with mods on, an empty Directory and -folder:Test, both are Test.
        appSetUpUserFolders(configuration, switches);
        appSetUpWorkingFolders(configuration, options, switches);
    }

    /// From the scratch folder.
    std::wstring relative(const wchar_t* path) const { return fs::path{path}.lexically_relative(m_Scratch.path()); }

    const fs::path m_Saves = m_Scratch.path() / L"Saves";
};

TEST_F(Folders, TheSwitchesAndTheModsOptionsChooseTheWorkingFolderAndTheModsSide)
{
    // A Directory is given even with mods off, so the rows using this text also show that it is
    // then ignored.
    const std::string off = "[Mods]\nModsEnabled=FALSE\nDirectory=Ignored";
    const std::string on = "[Mods]\nModsEnabled=TRUE\nDirectory=";
    const std::wstring own = L"Saves\\Quarnel\\game_tests";
    const std::wstring test = L"Saves\\Quarnel\\Test";
    const struct
    {
        std::string options;
        const wchar_t* commandLine;
        std::wstring savedGame;
        std::wstring working;
        std::wstring modsSide;
    } cases[] = {
        {off, L"", own, own, own},
        {off, L"-folder: Test -mods:Other", test, test, own},
        {off, L"-folder: ", own, own, own},
        {on + (m_Saves / "Mine").string(), L"-mods:", own, L"Saves\\Mine", L"Saves\\Mine"},
        {on + "Ignored", L"-mods:\"My Mods\" -folder:Test", test, L"My Mods", L"My Mods"},
        {on, L"-folder:Test", test, test, test},
        // Like a folder on a network share, this has no drive and yet is not below the current folder.
        {on + "\\" + (m_Saves / "Rooted").relative_path().string(), L"", own, L"Saves\\Rooted", L"Saves\\Rooted"},
    };
    // With mods off, -mods has no effect. With mods on, a -mods value beats Directory and is taken
    // from the installation folder, while an empty -mods: leaves Directory in force. Blanks after
    // -folder: are dropped, and a blank name counts as none.
    for (const auto& [options, commandLine, savedGame, working, modsSide] : cases) {
        SCOPED_TRACE(testing::Message{} << options << ' ' << commandLine);
        setUp("", options, commandLine);
        EXPECT_EQ(relative(g_Folders.savedGame), savedGame);
        EXPECT_EQ(relative(g_Shell.appGetSavedGameDirectory()), working);
        EXPECT_EQ(relative(fs::current_path().c_str()), working);
        EXPECT_EQ(relative(g_Folders.pilotData), working + L"\\PilotData");
        EXPECT_EQ(relative(g_Folders.campaigns), modsSide + L"\\Campaigns");
        EXPECT_EQ(relative(g_Folders.menu.mods), modsSide + L"\\Menu");
        // The common directory does not follow -folder: it stays game_tests even where the saved
        // games go to Test.
        EXPECT_EQ(relative(g_Shell.appGetCommonDirectory()), own);
    }
}

TEST_F(Folders, TheConfigurationRenamesFoldersAndFiles)
{
    // GameDirectory beats the -folder switch here: the expected paths run through G, and Overruled
    // appears in none of them.
    setUp("[Directory]\nBaseDirectory=B\nGameDirectory=G\nSystemDirectory=Y\nTerrainDirectory=T\nSoundDirectory=S\n"
          "SpeechDirectory=V\nControlDirectory=K\nScreenShotsDirectory=I\nMissionsDirectory=M\nCampaignsDirectory=C\n"
          "PilotDataDirectory=P\n"
          "[MenuSystem]\nInitFile=a\nDataFile=b\nTextFile=c\n[FlightEngine]\nInitFile=d\nDataFile=e\nTextFile=f\n"
          "[Objects]\nInitFile=g\n[MissionManager]\nInitFile=h\nPilotListFile=i\n[Speech]\nDataFile=j\nTextFile=k\n"
          "[Module]\nModuleDataFile=l\n",
          "", L"-folder:Overruled");

    const std::wstring mine = L"Saves\\B\\G\\";
    // Paths that begin with mine lie on the user's side, the others in the installation. The two
    // sides are mixed within one group: the menu's InitFile is looked for below Saves, its
    // DataFile and TextFile in the installation's Menu folder.
    const std::pair<const wchar_t*, std::wstring> paths[] = {
        {g_Folders.modules, L"Y"},
        {g_Folders.terrains.install, L"T"},
        {g_Folders.sounds, mine + L"S"},
        {g_Folders.campaigns, mine + L"C"},
        {g_DataFiles.menuConfiguration, mine + L"Menu\\a"},
        {g_DataFiles.menuData, L"Menu\\b"},
        {g_DataFiles.menuText, L"Menu\\c"},
        {g_DataFiles.flightConfiguration, mine + L"Flight\\d"},
        {g_DataFiles.flightData, L"Flight\\e"},
        {g_DataFiles.flightText, L"Flight\\f"},
        {g_DataFiles.objectList, mine + L"Objects\\g"},
        {g_DataFiles.missionControlList, mine + L"Flight\\h"},
        {g_DataFiles.pilotList, mine + L"P\\i"},
        {g_DataFiles.speechData, L"V\\j"},
        {g_DataFiles.speechText, L"V\\k"},
        {g_DataFiles.moduleData, L"Menu\\l"},
    };
    // A relative path would come out empty here, because lexically_relative cannot relate it to
    // the absolute scratch folder. The check thus also demands absolute paths.
    for (const auto& [path, expected] : paths)
        EXPECT_EQ(relative(path), expected);
    // The match is exact, so S, C, Menu and Flight must not be in the listing, although paths
    // above lead through them.
    EXPECT_THAT(listFolder(), testing::ElementsAre(L"I", L"K", L"M", L"Objects", L"P"));
}

} // namespace
