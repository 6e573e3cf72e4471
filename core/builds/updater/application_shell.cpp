#include "core/builds/legacy/legacy.h"
#include "core/services/debug_output.h"
#include "core/services/shell_base.h"

namespace {

// Only a thread that shares the foreground window's input may take the foreground from it.
void takeForeground(HWND window)
{
    const HWND foreground = GetForegroundWindow();
    if (foreground == window) {
        dbgPrint(L"...we're already foreground!");
        return;
    }
    const DWORD theirThread = GetWindowThreadProcessId(foreground, nullptr);
    const DWORD ourThread = GetWindowThreadProcessId(window, nullptr);
    if (theirThread == ourThread) {
        SetForegroundWindow(window);
        return;
    }
    AttachThreadInput(ourThread, theirThread, TRUE);
    SetForegroundWindow(window);
    SetFocus(window);
    AttachThreadInput(ourThread, theirThread, FALSE);
}

class appApplicationShellClass final : public appShellBaseClass
{
public:
    void appInitShellLegacyShell31()
    {
        Lock lock{m_Lock};
        fillState(appFindSavedGamesFolderLegacy());
        m_Minimized = false;
    }

    int appPumpMessages() override
    {
        Lock lock{m_Lock};
        return dispatchWaitingMessages();
    }

    void appSetActiveState(int active) override
    {
        Lock lock{m_Lock};
        if (m_State.window && active) {
            appSetForeground(0);
            if (!m_State.windowed)
                appShowCursor(0);
        } else if (m_State.window) {
            if (m_State.active && !m_State.windowed)
                appMinimize();
            appShowCursor(1);
        }
        m_State.active = active;
    }

    void appSetForeground(int force) override
    {
        Lock lock{m_Lock};
        if (!m_State.window)
            return;
        dbgPrint(L"appSetForeground: attempting to bring g_hWnd to the foreground...");
        takeForeground(m_State.window);
        if (force || m_Minimized) {
            dbgPrint(L"appSetForeground: calling ShowWindow...");
            showWindow();
            repaintWindow();
        }
        m_Minimized = false;
    }

    void appSetWindowRect(int x, int y, int width, int height) override
    {
        Lock lock{m_Lock};
        placeWindow({x, y, x + width, y + height});
        m_Minimized = false;
    }

    void appMinimize() override
    {
        Lock lock{m_Lock};
        ShowWindow(m_State.window, SW_SHOWMINNOACTIVE);
        m_Minimized = true;
    }

    void appRestoreWindow() override
    {
        Lock lock{m_Lock};
        if (m_Minimized)
            return;
        placeWindow(m_State.savedRectangle);
        appSetForeground(1);
    }

private:
    bool m_Minimized = false;
};

appApplicationShellClass g_Shell;

} // namespace

appShellBaseClass& appProgramShell()
{
    return g_Shell;
}

void appStartShell()
{
    g_Shell.appInitShellLegacyShell31();
}
