#include "tests/support/engine_test.h"

using namespace standin;
using testing::ElementsAre;

namespace {

class StandinMenu : public EngineTest
{
};

TEST_F(StandinMenu, ThePlayersActionsReachALoadedScreen)
{
    m_Menu.screen.add<List>(2);
    m_Menu.screen.add<Edit>(3);
    m_Menu.screen.add<Button>(4);
    const MenuCodePlugin plugin{SAMPLE_SCREEN_PATH};
    ASSERT_TRUE(plugin);
    m_Menu.screen.code = plugin.get();
    EXPECT_THAT(heldInterfaces(), ElementsAre(L"MNU"));

    EXPECT_TRUE(m_Menu.choose(2, L"Bravo"));
    EXPECT_FALSE(m_Menu.choose(2, L"Charlie"));
    m_Menu.screen.list(2).enabled = false;
    EXPECT_FALSE(m_Menu.chooseRow(2, 0));
    EXPECT_EQ(m_Menu.screen.edit(3).text, L"Bravo");

    EXPECT_EQ(m_Menu.click(3), 0);
    EXPECT_EQ(m_Menu.click(4), 1);
    EXPECT_EQ(m_Menu.pressEscape(), 1);
    EXPECT_THAT(m_Menu.transitions, ElementsAre(Transition{MenuTransition::Forward, 4, MenuFade::Normal},
                                                Transition{MenuTransition::Back, kBackButtonId, MenuFade::Normal}));

    EXPECT_FALSE(MenuCodePlugin{L"Missing.DLL"});
}

TEST_F(StandinMenu, PopupsAreAnsweredFromTheScriptAndThenCancelled)
{
    m_Menu.popupAnswers = {PopupAnswer::cancel(), PopupAnswer::acceptProposal(), PopupAnswer::type(L"Much too long")};
    std::vector<std::wstring> answers;
    for (int opening = 0; opening < 4; ++opening) {
        wchar_t answer[6];
        answers.emplace_back(m_Menu.mnuTextEntryPopup(L"Save", L"Ace", answer, 6, L"") ? answer : L"cancelled");
    }
    EXPECT_THAT(answers, ElementsAre(L"cancelled", L"Ace", L"Much ", L"cancelled"));
}

TEST_F(StandinMenu, TheRosterKeepsOnlyWhatWasSaved)
{
    iniFileClass* roster = m_MissionManager.mmgGetPilotList();
    roster->iniSetInt(L"CurrentPilot", L"PilotID", 1);
    ASSERT_TRUE(roster->iniWrite());
    roster->iniSetInt(L"CurrentPilot", L"PilotID", 2);
    m_MissionManager.mmgReleasePilotList(&roster);

    roster = m_MissionManager.mmgGetPilotList();
    EXPECT_EQ(roster->iniGetInt(L"CurrentPilot", L"PilotID"), 1);
    m_MissionManager.mmgReleasePilotList(&roster);
}

} // namespace
