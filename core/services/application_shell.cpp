/*
 * Brings the window's active state in line with the one last requested, and handles its placement.
 * `appSetActiveState` records the request and tries to carry it out; while the two differ,
 * `appPumpMessages` posts the window a reminder before it dispatches messages. The operations call
 * one another while holding `m_Lock`, which works because its own thread may enter it again.
 */
#include "core/services/application_shell.h"

namespace {

constexpr DWORD kIdleMilliseconds = 100;
constexpr int kMostNudges = 20;

} // namespace

appApplicationShellClass g_Shell;

appShellBaseClass& appProgramShell()
{
    return g_Shell;
}

void appApplicationShellClass::appInitShell(const wchar_t* savedGamesFolder)
{
    Lock lock{m_Lock};
    fillState(savedGamesFolder);
    m_Activation = {};
    m_WindowsVersion = appWindowsMajorVersion();
    // `size` carries the capacity in and the length out, so it has to be a variable. A failed call
    // leaves the name empty.
    if (DWORD size = m_UserName.capacity(); !GetUserNameW(m_UserName.data(), &size))
        m_UserName = L"";
}

int appApplicationShellClass::appPumpMessages()
{
    Lock lock{m_Lock};
    if (!m_State.active)
        Sleep(kIdleMilliseconds);
    appNudgeActivation();
    return dispatchWaitingMessages();
}

// The system may refuse the foreground. The window then asks itself again, and gives up rather than stay on top of
// everything without taking input.
void appApplicationShellClass::appNudgeActivation()
{
    if (m_Activation.changing || m_State.quitRequested || m_State.active == m_Activation.requested)
        return;
    Sleep(kIdleMilliseconds);
    // A message already waiting may settle the matter, so it is left in the queue to be dispatched
    // before any reminder is sent.
    if (MSG message; PeekMessageW(&message, m_State.window, 0, 0, PM_NOREMOVE))
        return;
    // The request is 0 or 1, which are also the values of WA_INACTIVE and WA_ACTIVE.
    PostMessageW(m_State.window, WM_ACTIVATE, m_Activation.requested, 0);
    // The 21st nudge since the last completed change gives up. When an activation is refused, each
    // round sleeps 100 ms in `appPumpMessages` and 100 ms here, so this takes at least 4.2
    // seconds.
    if (++m_Activation.nudges > kMostNudges)
        PostQuitMessage(0);
}

int appApplicationShellClass::appSetActiveState(int active)
{
    Lock lock{m_Lock};
    // Any nonzero value becomes 1, because the state and the request are compared as numbers.
    active = active != 0;
    // The window calls below can run the window procedure before they return; the flag lets code
    // called from there see that a change is under way.
    m_Activation.changing = true;
    m_Activation.requested = active;
    if (m_State.window && active != m_State.active) {
        if (!active)
            deactivate();
        // Deactivating always counts as done, but activating counts only when the window really
        // came to the front. Otherwise the old state stays and the nudges go on.
        if (!active || activate()) {
            m_State.active = active;
            m_Activation.nudges = 0;
        }
    }
    m_Activation.changing = false;
    return m_State.active == active;
}

bool appApplicationShellClass::activate()
{
    appSetForeground(1);
    if (!m_State.windowed)
        appShowCursor(0);
    return GetForegroundWindow() == m_State.window && !appIsMinimized();
}

void appApplicationShellClass::deactivate()
{
    if (!m_State.windowed)
        appMinimize();
    appShowCursor(1);
}

void appApplicationShellClass::appSetForeground(int show)
{
    Lock lock{m_Lock};
    if (!m_State.window || !SetForegroundWindow(m_State.window))
        return;
    if (appIsMinimized())
        ShowWindow(m_State.window, SW_RESTORE);
    if (show || appIsMinimized())
        showWindow();
    repaintWindow();
}

bool appApplicationShellClass::appIsMinimized() const
{
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be set. If the call fails, `showCmd` is still 0 and the
    // window counts as not minimized.
    placement.length = sizeof placement;
    GetWindowPlacement(m_State.window, &placement);
    return placement.showCmd == SW_SHOWMINIMIZED || placement.showCmd == SW_MINIMIZE ||
           placement.showCmd == SW_SHOWMINNOACTIVE;
}

void appApplicationShellClass::appSetWindowRect(int x, int y, int width, int height)
{
    Lock lock{m_Lock};
    // A RECT holds edges, not sizes: x 100 and width 640 give a right edge of 740.
    m_State.savedRectangle = {x, y, x + width, y + height};
    placeWindow(m_State.savedRectangle);
}

void appApplicationShellClass::appGetSavedWindowRect(RECT* rectangle)
{
    Lock lock{m_Lock};
    *rectangle = m_State.savedRectangle;
}

void appApplicationShellClass::appMinimize()
{
    Lock lock{m_Lock};
    ShowWindow(m_State.window, SW_SHOWMINNOACTIVE);
}

void appApplicationShellClass::appRestoreWindow()
{
    Lock lock{m_Lock};
    placeWindow(m_State.savedRectangle);
    appSetForeground(1);
}
