/*
 * Runs the whole game in scratch folders and checks which files and folders it leaves for the
 * player. Each test first prepares entries and files with configure, setOption and writeFile, then
 * calls run, and only then reads back the options file, the folder listings and the trace of
 * engine calls. The fixture's m_SavedGame, m_UserBase and m_OptionsFile name the places that both
 * the preparation and the checks use, so whatever a run should find must be in place before it
 * starts.
 */
#include "core/services/shell_calls.h"
#include "core/text/format.h"
#include "game/option_proposals.h"
#include "tests/end_to_end/game_test.h"
#include "tests/support/ini_text.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

using PlayerFiles = GameTest;

// On the screen of ./dev. It takes the last name, the first name, the mods folder and the screenshots folder.
constexpr wchar_t kNewOptions[] =
    L"[Pilot] LastName=%s FirstName=%s Callsign=Tomcat Service=USN "
    L"[Options] Section=0 "
    L"[GameplayOptions] MissionStart=0 CockpitView=1 DisplayUnit=0 EnemySkill=1 Simulation=1 FlightModel=1 "
    L"WeaponEffectiveness=1 Avionics=1 Targeting=1 HUDDisplay=1 Landing=1 Collision=1 Blackout=1 AmmoUsage=1 "
    L"FuelUsage=1 "
    L"[GraphicsOptions] DisplayDeviceID=0 DisplayWidth=1280 DisplayHeight=960 DisplayDepth=32 AspectRatio=1.333000 "
    L"AntiAliasing=4 ForceDX9=FALSE ForceVSyncOff=FALSE Use32BitZBuffer=TRUE LensFlare=0 DetailLevel=2 "
    L"ObjectDetail=2 ObjectTexture=2 CockpitTexture=2 CockpitMirrors=1 CockpitReflection=1 EffectsDetail=2 "
    L"TerrainDetail=2 TerrainTexture=2 HorizonDistance=2 GroundObjectDensity=2 WaterDetail=2 CloudsDetail=2 Shadow=2 "
    L"ObjectsFade=TRUE "
    L"[SoundOptions] SoundVolume=100 SpeechVolume=100 MusicVolume=75 NumChannels=16 ReverseStereo=0 "
    L"SpeechSubtitles=1 "
    L"[ControlOptions] ControlMap=Default.ini Sensitivity=90 DeadZone=10 ForceFeedback=1 ForceFeedbackGain=100 "
    L"TrackIR=1 "
    L"[MultiplayerOptions] LobbyLaunched=FALSE "
    L"[MiscOptions] HUDDisplay=1 ForceAIPilot=FALSE "
    L"[InstantAction] AircraftType=F-14A MissionMap= StartTime=16:30:00 StartDate=09/18/1979 StartTimeDeviation=120 "
    L"TextureSet=0 NationalMarking=0 SquadronMarking=0 AircraftNumber=0 KillMarking=0 "
    L"[SingleMission] AircraftType=F-14A Service=USN MissionMap= MissionType=SWEEP MissionTime=RANDOM "
    L"MissionWeather=RANDOM AirActivity=RANDOM AirDefenseActivity=RANDOM FlyAll=FALSE LoadMission=FALSE "
    L"LoadMissionFilename= MissionDate=09/18/1979 StartYear=1970 EndYear=1984 EditMission=FALSE "
    L"[Campaign] CampaignName= PlayerService=USN PlayerUnit= AircraftType=F-14A Difficulty=NORMAL Length=NORMAL "
    L"AircraftSupply=NORMAL WeaponSupply=NORMAL LoadCampaign=FALSE CampaignSavename=DefaultCampaignSave "
    L"[Multiplayer] Connection=0 PlayerColor=0 SessionType=0 GameType=0 Password=HostSecret MaxPlayers=8 "
    L"IPAddress=127.0.0.1 "
    L"[DogfightHost] MissionMap= MissionDate=09/18/1979 Loadout=0 StartTime=10:30:00 StartTimeDeviation=240 "
    L"RespawnTime=60 RespawnDistance=4000.000000 MinHeight=5000.000000 MaxHeight=12000.000000 "
    L"HeightDeviation=5000.000000 ContrailAlt=7000.000000 ScreenshotsDelay=60 StartYear=1970 EndYear=1984 "
    L"WeatherType=SCATTERED "
    L"[DogfightPlayer] AircraftType=F-14A TextureSet=DefaultTextureSet PlayerService=USN Squadron=DefaultTextureSet "
    L"[CoopMission] MissionMap= MissionDate=09/18/1979 ContrailAlt=7000.000000 Service1=USN Service2=SOVIET "
    L"Mission1=SWEEP AircraftType1=F-14A AircraftType2=F-14A AircraftType3=MiG-21MF AircraftType4=MiG-21MF "
    L"ScreenshotsDelay=60 StartYear=0 EndYear=0 WeatherType=SCATTERED "
    L"[MotionExporter] ExporterDLL= "
    L"[Mods] ModsEnabled=TRUE Directory=%s Editors=Vantorel "
    L"[ScreenShots] Directory=%s Format=JPG";

// The options are compared as one whole text, so an option that is added, dropped or renamed, or
// gets another default, fails here until kNewOptions is changed with it.
TEST_F(PlayerFiles, TheFirstRunWritesEveryOptionAndTheDefaultControls)
{
    // ALaterRunKeepsThemAndDeletesTheUpdatePrograms gives this entry a name and finds it as the
    // AircraftType of InstantAction. With nullptr here the expected text has F-14A in that place.
    configure(L"Module", L"DefaultAircraft", nullptr);
    // The campaign screen would put its own choices into the file.
    script(standin::kRefusingSetting, L"MNU");
    EXPECT_EQ(run(), kNormalExit);

    // The expected names come from the Windows account through the game's own proposal, so the
    // test does not depend on who runs it.
    const appPilotName user = appProposePilotName(appCallGetUserName());
    // The four arguments must follow the order of the %s marks: last name, first name, mods
    // folder, screenshots folder.
    EXPECT_EQ(iniSummary(iniFileClass{m_OptionsFile.c_str()}),
              strFormat(kNewOptions, user.last.c_str(), user.first.c_str(), m_SavedGame.c_str(),
                        (m_SavedGame / L"ScreenShots").c_str()));
    // ElementsAre wants exactly these six names in this order, so a stray file or folder fails as
    // well as a missing one.
    EXPECT_THAT(listFolder(m_SavedGame),
                ElementsAre(L"Controls", L"Missions", L"Objects", L"Options.ini", L"PilotData", L"ScreenShots"));
    EXPECT_THAT(readFile(m_SavedGame / L"Controls/Default.INI"), testing::HasSubstr("[Keyboard]"));
}

TEST_F(PlayerFiles, ALaterRunKeepsThemAndDeletesTheUpdatePrograms)
{
    // Both names differ from what a first run writes, so finding them in InstantAction shows that
    // they came from the configuration.
    configure(L"Module", L"DefaultAircraft", L"Petrel");
    configure(L"Module", L"DefaultTerrainData", L"Skerries");
    setOption(L"ScreenShots", L"Directory", (m_Scratch.path() / L"Pictures").c_str());
    // A text that no real control map would hold, so that any rewriting of the file shows.
    writeFile(m_SavedGame / L"Controls/Default.INI", "mine");
    // Of the three names only VTL_Jan2027.exe has both the prefix and the extension. VTL_Notes.txt
    // lacks the extension and Other.exe the prefix, so a deletion that looked at just one of the
    // two would take a file too many.
    for (const wchar_t* folder : {L"AutoInstaller", L"AutoUpdate"}) {
        for (const wchar_t* name : {L"VTL_Jan2027.exe", L"VTL_Notes.txt", L"Other.exe"})
            writeFile(m_UserBase / folder / name, "x");
    }

    EXPECT_EQ(run(), kNormalExit);
    // The space at the end closes the value; without it a longer name that begins with Skerries
    // would match too.
    EXPECT_THAT(iniSummary(iniFileClass{m_OptionsFile.c_str()}),
                testing::HasSubstr(L"[InstantAction] AircraftType=Petrel MissionMap=Skerries "));
    // The option holds a full path below m_Scratch, while the trace shows it relative to that
    // folder.
    EXPECT_THAT(trace({L"fltSetScreenshot"}), ElementsAre(L"fltSetScreenshotDirectory Pictures"));
    EXPECT_EQ(readFile(m_SavedGame / L"Controls/Default.INI"), "mine");
    EXPECT_THAT(listFolder(m_UserBase / L"AutoInstaller"), ElementsAre(L"Other.exe", L"VTL_Notes.txt"));
    EXPECT_THAT(listFolder(m_UserBase / L"AutoUpdate"), ElementsAre(L"Other.exe", L"VTL_Notes.txt"));
}

TEST_F(PlayerFiles, TheModsSwitchMovesEverythingButTheOptionsWhileModsAreEnabled)
{
    configure(L"Directory", L"GameDirectory", nullptr);
    const std::wstring switches = LR"(-folder:Mine -mods:"..\My Mods")";
    // Read anew at each call. Exactly two lines are expected after either run, so the second call
    // has to see the second run alone.
    const auto folders = [&] { return trace({L"objSetDirectories", L"ctlSetDirectory"}); };

    EXPECT_EQ(run(switches), kNormalExit);
    EXPECT_THAT(folders(), ElementsAre(LR"(objSetDirectories Game\Objects|My Mods\Objects)",
                                       LR"(ctlSetDirectory My Mods\Controls)"));
    // Of the six entries of a first run only the options file stays here; the other five are
    // expected in the mods folder.
    EXPECT_THAT(listFolder(m_SavedGame), ElementsAre(L"Options.ini"));
    EXPECT_THAT(listFolder(L"My Mods"),
                ElementsAre(L"Controls", L"Missions", L"Objects", L"PilotData", L"ScreenShots"));

    // Changes the file that the first run wrote; the switches stay the same for the second run.
    setOption(L"Mods", L"ModsEnabled", L"FALSE");
    EXPECT_EQ(run(switches), kNormalExit);
    // With mods disabled the -mods folder is in neither line. The controls follow -folder to Mine,
    // but the objects do not.
    EXPECT_THAT(folders(), ElementsAre(LR"(objSetDirectories Game\Objects|Saves\Vantorel Ostmere\Objects)",
                                       LR"(ctlSetDirectory Saves\Mine\Controls)"));
}

} // namespace
