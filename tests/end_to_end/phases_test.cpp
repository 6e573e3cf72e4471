/*
 * Checks the order in which the game loads, calls and frees its modules, which catalogs are open
 * meanwhile, what the window shows, and how a run ends early. The expected traces are put together
 * from lists, one for each stretch of a run: start, menu, flight, menu again, stop and unload.
 * Marker libraries take the place of modules that would otherwise leave no line when loaded or
 * freed. A test first arranges files and settings, then runs the program, and compares its trace
 * last.
 */
#include "build_settings.h"
#include "tests/end_to_end/game_test.h"
#include "tests/support/catalogs.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class Phases : public GameTest
{
protected:
    fs::path library(const std::wstring& module) const { return m_Installation / L"Core" / (module + L".DLL"); }

    /// Has each of these modules loaded from a marker library with the default name.
    void mark(std::initializer_list<std::wstring> modules)
    {
        // The old library is removed first because copy_file fails when the target exists.
        // Deleting the key makes the game fall back to the default file name, which is the name
        // that the marker has just been given.
        for (const std::wstring& module : modules) {
            fs::remove(library(module));
            fs::copy_file(MARKER_MODULE_PATH, library(module));
            configure(L"System", (module + L"DLL").c_str(), nullptr);
        }
    }

    // Unlike the other modules, the exporter is named in the user's options, and without the
    // extension that the trace shows.
    void addExporter()
    {
        mark({L"Exporter"});
        setOption(L"MotionExporter", L"ExporterDLL", L"Exporter");
    }
};

// The first list is taken by value and extended, so the constant lists stay as they are and sums
// can be chained.
Lines operator+(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// This must stay above kFlightPhase, which uses it: objects in one source file are initialized
// from top to bottom.
const std::wstring kStamp = build_settings::kBuildStamp;

// The mission manager is loaded only after the splash, the object manager and the terrain have
// been initialized; the other modules here come before the splash. A pair of paths names the
// installation's folder first and the user's second.
const Lines kStart{
    L"load AddonManager.DLL",
    L"load InputManager.DLL",
    L"load SoundManager.DLL",
    L"load TextManager.DLL",
    L"load ControlMap.DLL",
    L"load ObjectManager.DLL",
    L"load GraphicsEngine.DLL",
    L"load TerrainEngine.DLL",
    L"load Fader.DLL",
    LR"(sndSetDirectory Saves\Mine\Sounds)",
    LR"(objSetDirectories Game\Objects|Saves\Mine\Objects)",
    LR"(terSetDirectories Game\Terrains|Saves\Mine\Terrains)",
    LR"(ctlSetDirectory Saves\Mine\Controls)",
    L"load Exporter.DLL",
    L"addInitialize",
    L"moment Splash",
    LR"(objInitialize Saves\Mine\Objects\ObjectList.ini)",
    L"terInitialize",
    L"load MissionManager.DLL",
    LR"(mmgSetFlightDirectories Game\Flight|Saves\Mine\Flight)",
    LR"(mmgSetMissionsDirectory Saves\Mine\Missions)",
    LR"(mmgSetCampaignsDirectory Saves\Mine\Campaigns)",
    LR"(mmgSetPilotDataDirectory Saves\Mine\PilotData)",
    L"mmgSetUserDirectory Saves",
    L"mmgSetNetworkLayer Network.DLL",
    LR"(mmgInitialize Saves\Mine\Flight\MissionControlList.ini)",
    LR"(mmgSetPilotListFile Saves\Mine\PilotData\PilotList.ini)",
};

// These moments belong to the first visit to the menu, where a campaign is begun; the debriefing
// has neither.
const Lines kCampaignStart{L"moment Choices", L"moment SavePopup"};

// One visit to the menu, from loading its two modules to freeing them in reverse order. With
// MainScreen and kCampaignStart this gives 9 opening lines, 2 moments and 2 lines for freeing, 13
// in all; the debriefing gives 11.
Lines menuPhase(const std::wstring& screen, const Lines& laterMoments = {})
{
    const Lines opening{
        L"load DisplayManager.DLL",
        L"load MenuSystem.DLL",
        L"sndSetSoundVolume 40",
        L"sndSetSecondVolume 75",
        LR"(mnuSetScreenshotDirectory Saves\Mine\ScreenShots)",
        L"mnuCheckVersion " + kStamp,
        LR"(mnuSetDirectories Game\Menu|Saves\Mine\Menu)",
        LR"(mnuRun Saves\Mine\Menu\MenuSystem.ini|)" + screen,
        L"moment " + screen,
    };
    return opening + laterMoments + Lines{L"free MenuSystem.DLL", L"free DisplayManager.DLL"};
}

// The seven modules of the flight are freed in exactly the reverse order of loading. The next
// screen is asked for after that, and the second visit to the menu follows.
const Lines kFlightPhase{
    L"load ParticleSystem.DLL",
    L"load EnvironmentSystem.DLL",
    L"load WorldManager.DLL",
    L"load ViewManager.DLL",
    L"load MessageSystem.DLL",
    L"load SpeechSystem.DLL",
    L"load FlightEngine.DLL",
    LR"(msnSetSpeechFiles Saves\Mine\Speech|Game\Speech\Speech.cat|Game\Speech\SpeechText.cat)",
    L"sndSetSoundVolume 40",
    L"sndSetSecondVolume 100",
    LR"(fltSetScreenshotDirectory Saves\Mine\ScreenShots)",
    L"fltCheckVersion " + kStamp,
    LR"(fltSetDirectories Game\Flight|Saves\Mine\Flight)",
    LR"(fltRun Saves\Mine\Flight\FlightEngine.ini)",
    L"moment Flight",
    L"moment Search",
    L"moment TrackWhileScan",
    L"moment Lock",
    L"moment Launch",
    L"moment Hit",
    L"moment Designate",
    L"moment BombRun",
    L"moment Impact",
    L"free FlightEngine.DLL",
    L"free SpeechSystem.DLL",
    L"free MessageSystem.DLL",
    L"free ViewManager.DLL",
    L"free WorldManager.DLL",
    L"free EnvironmentSystem.DLL",
    L"free ParticleSystem.DLL",
    L"msnGetNextStartupScreen",
};

// The reverse of the order in which the four were initialized: add-ons, objects, terrain,
// missions.
const Lines kStop{L"mmgShutdown", L"terShutdown", L"objShutdown", L"addShutdown"};

// This is the reverse of the loading order with one exception: the mission manager was loaded
// last, yet the exporter and the fader are freed before it.
const Lines kUnload{
    L"free Exporter.DLL",       L"free Fader.DLL",         L"free MissionManager.DLL", L"free TerrainEngine.DLL",
    L"free GraphicsEngine.DLL", L"free ObjectManager.DLL", L"free ControlMap.DLL",     L"free TextManager.DLL",
    L"free SoundManager.DLL",   L"free InputManager.DLL",  L"free AddonManager.DLL",
};

TEST_F(Phases, ModulesAreLoadedCalledAndFreedInOrder)
{
    // AddonManager, MenuSystem and FlightEngine are not in this list because their libraries in
    // the sample installation already write their own load and free lines.
    mark({L"InputManager", L"SoundManager", L"TextManager", L"ControlMap", L"ObjectManager", L"GraphicsEngine",
          L"TerrainEngine", L"Fader", L"MissionManager", L"DisplayManager", L"ParticleSystem", L"EnvironmentSystem",
          L"WorldManager", L"ViewManager", L"MessageSystem", L"SpeechSystem"});
    addExporter();
    configure(L"System", L"NetworkLayerDLL", L"Network.DLL");
    // Without this key the game opens MainScreen, which the expected first menu phase relies on.
    configure(L"Startup", L"StartupScreen", nullptr);
    // The value comes back as "sndSetSoundVolume 40" in the menu and in the flight.
    setOption(L"SoundOptions", L"SoundVolume", L"40");

    EXPECT_EQ(run(), kNormalExit);
    Lines calls = trace();
    // What is dropped here would get in the way of an exact comparison: the markers' catalog
    // lists, the contents of screens, the campaign calls and the lines about reading.
    std::erase_if(calls, [](const std::wstring& line) {
        return line.starts_with(L"catalogs:") || line.starts_with(L"screen shows") || line.starts_with(L"cpe") ||
               line.starts_with(L"reading");
    });
    EXPECT_THAT(calls, ElementsAreArray(kStart + menuPhase(L"MainScreen", kCampaignStart) + kFlightPhase +
                                        menuPhase(L"DebriefScreen") + kStop + kUnload));
}

TEST_F(Phases, EachCatalogIsOpenForItsPhase)
{
    mark({L"DisplayManager", L"ParticleSystem"});
    addExporter();
    configure(L"Module", L"ModuleDataFile", L"Module.cat");
    writeCatalog(LR"(Game\Menu\Module.cat)", {{L"A.TXT", "a"}});

    EXPECT_EQ(run(), kNormalExit);
    const std::wstring menu = L"catalogs: Module MenuData MenuText";
    const std::wstring flight = L"catalogs: Module FlightData FlightText";
    // Three markers write a line when loaded and when freed: the exporter around everything, the
    // display manager around each of two menus, and the particle system around the flight. That
    // makes 2 + 4 + 2 = 8 lines. Startup is still open when the first menu phase begins and is
    // closed by its end, and at the exporter's end no catalog on the marker's list is open.
    EXPECT_THAT(trace({L"catalogs:"}),
                ElementsAre(L"catalogs: Startup Module", L"catalogs: Startup Module MenuData MenuText", menu, flight,
                            flight, menu, menu, L"catalogs:"));
}

TEST_F(Phases, RefusesAnUnprotectedFlightCatalogAndTheStamp800)
{
    mark({L"DisplayManager", L"ParticleSystem"});
    writeCatalog(LR"(Game\Flight\FlightData.cat)", {{L"A.TXT", "a"}}, false);
    writeCatalog(LR"(Game\Menu\MenuText.cat)", {{L"A.TXT", "a"}}, false, 800);

    EXPECT_EQ(run(), kNormalExit);
    // No permitted line names FlightData or MenuText, so opening either of the two replaced
    // catalogs would fail here.
    EXPECT_THAT(trace({L"catalogs:"}), testing::Each(testing::AnyOf(L"catalogs: Startup MenuData",
                                                                    L"catalogs: MenuData", L"catalogs: FlightText")));
    // Each is also satisfied by an empty list, so this line proves that the flight was reached and
    // its other catalog opened.
    EXPECT_THAT(trace(), testing::Contains(L"catalogs: FlightText"));
}

TEST_F(Phases, TheWindowShowsTheSplashAndThenEachPhase)
{
    takeScreenshots();
    EXPECT_EQ(run(), kNormalExit);

    constexpr uint32_t kSun = 0xFFFFF0C2;
    EXPECT_EQ(screenshot(L"Splash").at(128 + 300, 96 + 480), kSun);
    const standin::Picture menu = screenshot(L"MainScreen");
    const standin::Picture debriefing = screenshot(L"DebriefScreen");
    EXPECT_NE(menu.at(0, 0), standin::kOpaqueBlack);
    // One corner pixel is enough to tell the phases apart: the flight differs from the menu there,
    // and the debriefing matches it.
    EXPECT_NE(screenshot(L"Flight").at(0, 0), menu.at(0, 0));
    EXPECT_EQ(debriefing.at(0, 0), menu.at(0, 0));
    // The whole pictures are compared, because a change of screen within the menu need not reach
    // the corner.
    EXPECT_TRUE(screenshot(L"Choices").pixels != menu.pixels);
    // The popup dims what is behind it.
    EXPECT_LT(screenshot(L"SavePopup").at(0, 0), menu.at(0, 0));
}

TEST_F(Phases, AMissingModuleEndsTheRunCleanly)
{
    mark({L"InputManager", L"DisplayManager", L"ParticleSystem"});
    // A missing exporter does not end the run: the expected traces below still get to the splash
    // and the menu.
    setOption(L"MotionExporter", L"ExporterDLL", L"Missing");
    const Lines loaded{L"load AddonManager.DLL", L"load InputManager.DLL"};
    const Lines started = loaded + Lines{L"moment Splash"};
    const Lines menu = Lines{L"load DisplayManager.DLL", L"load MenuSystem.DLL", L"moment MainScreen"} +
                       kCampaignStart + Lines{L"free MenuSystem.DLL", L"free DisplayManager.DLL"};
    // The cases share one installation and a key stays broken once it is set. So they go from the
    // module needed last to the one needed first; in the opposite order the missing fader would
    // end each later run before its own case was reached.
    const std::pair<const wchar_t*, Lines> cases[] = {
        {L"FlightEngineDLL", started + menu +
                                 Lines{L"load ParticleSystem.DLL", L"load FlightEngine.DLL", L"free FlightEngine.DLL",
                                       L"free ParticleSystem.DLL"}},
        {L"MenuSystemDLL", started + Lines{L"load DisplayManager.DLL", L"free DisplayManager.DLL"}},
        {L"MissionManagerDLL", started},
        {L"FaderDLL", loaded},
    };
    for (const auto& [key, untilTheEnd] : cases) {
        SCOPED_TRACE(testing::Message{} << key);
        configure(L"System", key, L"Missing.DLL");
        EXPECT_EQ(run(), kNormalExit);
        // The last three lines are the same in all cases, even for the fader, where the run ends
        // before the splash.
        EXPECT_EQ(trace({L"load", L"free", L"moment", L"addShutdown"}),
                  (untilTheEnd + Lines{L"addShutdown", L"free InputManager.DLL", L"free AddonManager.DLL"}));
    }
}

// An add-on manager that registers nothing does not keep the game from getting to the menu, but a
// menu system that registers nothing ends the run there, with no flight and the normal exit code.
TEST_F(Phases, LibrariesThatRegisterNothingEndTheRunAtTheMenu)
{
    mark({L"AddonManager", L"MenuSystem"});
    EXPECT_EQ(run(), kNormalExit);
    EXPECT_THAT(trace({L"load", L"free"}), ElementsAre(L"load AddonManager.DLL", L"load MenuSystem.DLL",
                                                       L"free MenuSystem.DLL", L"free AddonManager.DLL"));
}

/// The lines after the first `line`.
Lines after(const std::wstring& line, const Lines& lines)
{
    // If the line is missing, the result is empty instead of reaching past the end, and the
    // comparison with endingWith then fails as it should.
    const auto found = std::ranges::find(lines, line);
    return {found == lines.end() ? found : found + 1, lines.end()};
}

/// What the sample installation does from the end of the phase that has this library.
Lines endingWith(const std::wstring& library)
{
    // Nothing is marked in the tests that use this, so the freeing of the other modules leaves no
    // lines and the list is much shorter than kUnload.
    return Lines{L"free " + library} + kStop + Lines{L"free AddonManager.DLL"};
}

TEST_F(Phases, ARefusedBuildStampEndsTheRunCleanly)
{
    script(standin::kRefusingSetting, L"MNU");
    EXPECT_EQ(run(), kNormalExit);
    // The comparison is exact, so a refused menu is neither given its directories nor run; its
    // library is freed right after the version check.
    EXPECT_EQ(after(L"mnuCheckVersion " + kStamp, trace()), endingWith(L"MenuSystem.DLL"));

    // The new value replaces MNU, so this run gets through the menu and is refused at the flight.
    script(standin::kRefusingSetting, L"FLT");
    EXPECT_EQ(run(), kNormalExit);
    EXPECT_EQ(after(L"fltCheckVersion " + kStamp, trace()), endingWith(L"FlightEngine.DLL"));
}

TEST_F(Phases, ClosingTheWindowOrEscEndsTheRunCleanly)
{
    PostMessageW(runUntil(L"Flight"), WM_CLOSE, 0, 0);
    EXPECT_EQ(waitForEnd(), kNormalExit);
    // After a close in flight the next screen is not asked for and no debriefing opens; the run
    // goes straight to freeing and shutting down.
    EXPECT_EQ(after(L"moment Flight", trace()), endingWith(L"FlightEngine.DLL"));

    PostMessageW(runUntil(L"MainScreen"), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(waitForEnd(), kNormalExit);
    EXPECT_EQ(after(L"moment MainScreen", trace()), endingWith(L"MenuSystem.DLL"));
}

TEST_F(Phases, AWindowThatIsClosedDuringTheStartIsNotWaitedFor)
{
    PostMessageW(runUntil(L"Splash"), WM_CLOSE, 0, 0);
    EXPECT_EQ(waitForEnd(), kNormalExit);
    // No menu system is loaded, so the close that came during the splash is acted on before the
    // first menu phase would begin.
    EXPECT_THAT(trace({L"load", L"free"}), ElementsAre(L"load AddonManager.DLL", L"free AddonManager.DLL"));
}

TEST_F(Phases, AHeldRunGoesOnWithTheSpaceBar)
{
    PostMessageW(runUntil(L"MainScreen"), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(waitForEnd(), kNormalExit);
    // The debriefing comes after the flight, so seeing it proves that the run went on through the
    // remaining phases and was not held a second time.
    EXPECT_THAT(trace(), testing::Contains(L"moment DebriefScreen"));
}

} // namespace
