/*
 * Adds activation tracking, the user's name and the Windows version to the common shell.
 * `appInitShell` resets the first and fills in the others, so it has to run before their getters
 * are of use.
 */
#pragma once

#include "core/services/shell_base.h"

/// The shell of the game and the catalog tools.
class appApplicationShellClass final : public appShellBaseClass
{
public:
    int appPumpMessages() override;
    int appSetActiveState(int active) override;
    // True only while `appSetActiveState` is at work, for code that its window calls set off.
    int appIsChangingState() override { return m_Activation.changing; }

    void appSetForeground(int show) override;
    void appSetWindowRect(int x, int y, int width, int height) override;
    void appGetSavedWindowRect(RECT* rectangle) override;
    void appMinimize() override;
    void appRestoreWindow() override;

    const wchar_t* appGetUserName() override { return m_UserName; }
    int appGetOSVersion() override { return m_WindowsVersion; }
    void appReserved35() override {}

    void appInitShell(const wchar_t* savedGamesFolder);
    bool appIsMinimized() const;

private:
    struct Activation
    {
        bool changing = false;
        // The last state asked for, as 0 or 1, whether or not it was reached.
        int requested = 0;
        // Reminders posted since the last completed change; more than 20 end the program.
        int nudges = 0;
    };

    void appNudgeActivation();
    bool activate();
    void deactivate();

    Activation m_Activation;
    PathBuffer m_UserName;
    int m_WindowsVersion = 0;
};

/// The program's own; a module reaches it through its binding.
extern appApplicationShellClass g_Shell;
