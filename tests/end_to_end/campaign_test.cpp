/*
 * Plays whole runs of the game program and checks the trace and the files that they leave. The
 * first test runs twice in one installation, so that the second run has to open with the choices
 * that the first one saved. The second test closes the window at the save popup, before any
 * campaign is saved.
 */
#include "tests/end_to_end/game_test.h"
#include "tests/support/ini_text.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using CampaignRun = GameTest;

const std::wstring kFirstOpening =
    L"screen shows Ember Coast|Attackers|Normal|Normal|Regular unit|10000|KV-4 Harrow|Fleet Grey|None|None|";
const std::wstring kRemembered =
    L"screen shows Winter Passage|Northern League|Hard|Unlimited|Regular unit|10000|"
    L"KV-16 Skerry|Highland Green|Royal Corvane Air Force|Queen's Own Wing|Queen's Own Wing";
const std::wstring kRecord =
    L"cpeApplySettings Ilka Voss|Winter Passage|CorvaneRoyal|Queen's Own Wing|Skerry|HighlandGreen|1968-11-03|"
    L"difficulty 2 length 1 supplies 1 2 custom 1 force 0 squadron 3 service 2 funds 0";
const std::wstring kSave = L"cpeSaveCampaign Ilka's Campaign 1.SAV";

TEST_F(CampaignRun, TheChoicesReachTheEngineTheOptionsAndEveryLaterOpening)
{
    const auto happenings = [&] { return trace({L"screen shows", L"cpe", L"cannot", L"fltRun"}); };
    const auto flight = testing::StartsWith(L"fltRun");

    EXPECT_EQ(run(), kNormalExit);
    EXPECT_THAT(happenings(), ElementsAre(kFirstOpening, kRecord, kSave, flight, kRemembered));
    EXPECT_THAT(iniSummary(iniFileClass{m_OptionsFile.c_str()}),
                HasSubstr(L"[Campaign] CampaignName=Winter Passage PlayerService=CorvaneRoyal "
                          L"PlayerUnit=Queen's Own Wing AircraftType=Skerry Difficulty=HARD Length=NORMAL "
                          L"AircraftSupply=NORMAL WeaponSupply=UNLIMITED "));

    // The options file is kept between the runs, so this opening already shows kRemembered instead
    // of kFirstOpening.
    EXPECT_EQ(run(), kNormalExit);
    EXPECT_THAT(happenings(), ElementsAre(kRemembered, kRecord, kSave, flight, kRemembered));
    // The listing is exact, so a second pilot file made by the second run would fail here.
    EXPECT_THAT(listFolder(m_SavedGame / L"PilotData"),
                ElementsAre(L"Pilot001.plt", L"PilotList.ini", L"SquadronList.ini"));
}

TEST_F(CampaignRun, QuittingAtTheSavePopupSavesNoCampaignAndFreesTheMenu)
{
    // The program stands still at the popup when the message is posted, so the close cannot come
    // before or after that moment.
    PostMessageW(runUntil(L"SavePopup"), WM_CLOSE, 0, 0);
    EXPECT_EQ(waitForEnd(), kNormalExit);
    EXPECT_THAT(trace({L"cpeSaveCampaign", L"fltRun", L"free"}),
                ElementsAre(L"free MenuSystem.DLL", L"free AddonManager.DLL"));
}

} // namespace
