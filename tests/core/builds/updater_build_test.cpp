#include "core/services/shell_base.h"
#include "core/services/shell_calls.h"
#include "tests/support/core_test.h"
#include "tests/support/test_window.h"

namespace {

using UpdaterBuild = CoreTest;

TEST_F(UpdaterBuild, TheShellTakesAnyActiveStateWithoutAWindow)
{
    appCallSetActive(1);
    EXPECT_EQ(g_Binding.shell->appIsActive(), 1);
    EXPECT_EQ(appCallPump(), 1);
    g_Binding.shell->appRequestQuit();
    EXPECT_EQ(appCallPump(), 0);
}

TEST_F(UpdaterBuild, AMinimisedWindowComesBackByActivationButNotByRestoring)
{
    const TestWindow window;
    appShellBaseClass& shell = appProgramShell();
    shell.appSetMainWindow(window, nullptr, nullptr, nullptr);
    shell.appSetActiveState(1);
    shell.appSetActiveState(0);
    shell.appRestoreWindow();
    EXPECT_TRUE(IsIconic(window));

    shell.appSetActiveState(1);
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(cursorIsShown());
}

} // namespace
