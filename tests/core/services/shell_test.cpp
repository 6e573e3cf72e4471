#include "core/services/application_shell.h"
#include "tests/support/core_test.h"
#include "tests/support/test_window.h"

namespace {

std::vector<WPARAM> g_Seen;

template <int Offset>
LRESULT record(UINT, WPARAM first, LPARAM)
{
    g_Seen.push_back(first + Offset);
    return 0;
}

class Shell : public CoreTest
{
protected:
    Shell()
    {
        g_Seen.clear();
        g_Shell.appSetMainWindow(m_Window, GetModuleHandleW(nullptr), nullptr, nullptr);
    }

    TestWindow m_Window;
};

TEST_F(Shell, KnowsTheProgramAndItsFolders)
{
    EXPECT_STREQ(g_Shell.appGetProgramName(), L"shell_tests");
    EXPECT_EQ(g_Shell.appGetProgramDirectory(), m_Scratch.path());
    EXPECT_TRUE(strView(g_Shell.appGetSavedGameDirectory()).ends_with(L"\\Saved Games"));
    EXPECT_STREQ(g_Shell.appGetUserDirectory(), g_Shell.appGetSavedGameDirectory());
    EXPECT_STREQ(g_Shell.appGetCommonDirectory(), g_Shell.appGetSavedGameDirectory());

    g_Shell.appSetSavedGameDirectory(std::wstring(300, L'x').c_str());
    EXPECT_EQ(g_Shell.appGetSavedGameDirectory(), std::wstring(259, L'x'));
}

TEST_F(Shell, ThePumpCallsEachCallbackOnceInOrderUntilTheQuit)
{
    g_Shell.appAddMessageCallback(WM_USER, nullptr);
    g_Shell.appAddMessageCallback(WM_USER, record<10>);
    g_Shell.appAddMessageCallback(WM_USER, record<20>);
    g_Shell.appAddMessageCallback(WM_USER, record<10>);
    PostMessageW(m_Window, WM_USER, 1, 0);
    PostMessageW(m_Window, WM_USER + 1, 2, 0);
    EXPECT_EQ(g_Shell.appPumpMessages(), 1);

    g_Shell.appRemoveMessageCallback(WM_USER, record<10>);
    PostMessageW(m_Window, WM_USER, 3, 0);
    g_Shell.appRequestQuit();
    EXPECT_EQ(g_Shell.appPumpMessages(), 0);
    EXPECT_THAT(g_Seen, testing::ElementsAre(11, 21, 23));
}

TEST_F(Shell, AFullScreenWindowTakesTheCursorAndMinimisesWhenInactive)
{
    ASSERT_EQ(g_Shell.appSetActiveState(1), 1);
    EXPECT_EQ(GetForegroundWindow(), m_Window);
    EXPECT_FALSE(cursorIsShown());
    g_Shell.appShowCursor(0);
    g_Shell.appShowCursor(0);

    ASSERT_EQ(g_Shell.appSetActiveState(0), 1);
    EXPECT_TRUE(IsIconic(m_Window));
    EXPECT_TRUE(cursorIsShown());

    ASSERT_EQ(g_Shell.appSetActiveState(1), 1);
    EXPECT_FALSE(IsIconic(m_Window));
}

TEST_F(Shell, QuitsAfter21NudgesThatDoNotActivateTheWindow)
{
    // A child window can never be the foreground window.
    const HWND child = CreateWindowW(L"TestWindow", L"", WS_CHILD, 0, 0, 1, 1, m_Window, nullptr, nullptr, nullptr);
    g_Shell.appSetMainWindow(child, nullptr, nullptr, nullptr);
    g_Shell.appAddMessageCallback(WM_ACTIVATE, record<0>);
    ASSERT_EQ(g_Shell.appSetActiveState(1), 0);

    while (g_Shell.appPumpMessages())
        ASSERT_LE(g_Seen.size(), 20u);
    EXPECT_EQ(g_Seen, std::vector<WPARAM>(21, 1));
}

TEST_F(Shell, RestoresTheRectangleItWasLastGiven)
{
    g_Shell.appSetWindowed(1);
    g_Shell.appSetWindowRect(50, 60, 400, 300);
    MoveWindow(m_Window, 0, 0, 100, 100, FALSE);
    g_Shell.appRestoreWindow();

    RECT now;
    g_Shell.appGetWindowRect(&now);
    EXPECT_THAT(now, testing::FieldsAre(50, 60, 450, 360));
}

} // namespace
