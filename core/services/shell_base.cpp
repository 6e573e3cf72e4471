/*
 * Keeps the window and process state that the shells of all builds share, and passes waiting
 * messages to the callbacks before the window. Registration starts the shell before offering it to
 * others. A quit request only sets a flag, which the message loop reports once the queue is empty.
 * Changes to the window and the callbacks go through one lock, which a thread may take again in
 * nested calls.
 */
#include "core/services/shell_base.h"

#include "core/platform/processors.h"
#include "core/services/binding.h"

namespace {

constexpr int kFirstVersionWithPowerStates = 5;

} // namespace

// GetVersionExW needs the size filled in beforehand. The structure starts zeroed, so a failed call
// gives version 0.
int appWindowsMajorVersion()
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExW(&version);
    return static_cast<int>(version.dwMajorVersion);
}

// Clears the whole state first, including the window and the quit flag. The request to stay awake
// belongs to the calling thread and lasts until that thread changes it or ends.
void appShellBaseClass::fillState(const wchar_t* savedGamesFolder)
{
    m_State = {};
    m_State.savedCursor = GetCursor();
    m_State.processors = processorCount();

    PathBuffer programFile;
    GetModuleFileNameW(nullptr, programFile.data(), programFile.capacity() - 1);
    pathGetBaseName(programFile, m_State.programName);
    pathGetCurrentDirectory(m_State.programFolder);
    m_State.userFolder = m_State.savedGameFolder = m_State.commonFolder = savedGamesFolder;

    // A flight on a joystick looks idle to the system.
    if (appWindowsMajorVersion() >= kFirstVersionWithPowerStates)
        SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
}

bool appShellBaseClass::dispatchWaitingMessages()
{
    for (MSG message; PeekMessageW(&message, m_State.window, 0, 0, PM_REMOVE);) {
        m_Callbacks.appDispatchMsgCallbacks(message.message, message.wParam, message.lParam);
        DispatchMessageW(&message);
        // WM_QUIT stops the loop at once, after the callbacks and the window have had it.
        if (message.message == WM_QUIT)
            return false;
    }
    return !m_State.quitRequested;
}

void appShellBaseClass::appRequestQuit()
{
    Lock lock{m_Lock};
    m_State.quitRequested = true;
}

void appShellBaseClass::appSetMainWindow(HWND window, HINSTANCE instance, const appSharedValue* sharedValue,
                                         const RECT* rectangle)
{
    Lock lock{m_Lock};
    m_State.window = window;
    m_State.instance = instance;
    m_State.sharedValue = sharedValue;
    // The window must be stored by now, because a null rectangle makes this call measure it.
    appSetWindowInfo(rectangle);
}

void appShellBaseClass::appSetWindowInfo(const RECT* rectangle)
{
    Lock lock{m_Lock};
    if (rectangle)
        m_State.savedRectangle = *rectangle;
    else
        appGetWindowRect(&m_State.savedRectangle);
}

void appShellBaseClass::appForgetWindow()
{
    Lock lock{m_Lock};
    m_State.window = nullptr;
    m_State.instance = nullptr;
}

void appShellBaseClass::appGetWindowRect(RECT* rectangle)
{
    Lock lock{m_Lock};
    // Without a valid window the call fails, and the caller gets an all-zero rectangle.
    if (!GetWindowRect(m_State.window, rectangle))
        *rectangle = {};
}

void appShellBaseClass::placeWindow(const RECT& rectangle)
{
    // The system wants a size, not the far corner: left 100 and right 740 give a width of 640.
    // SWP_FRAMECHANGED makes it work out the frame again, as a changed window style requires.
    SetWindowPos(m_State.window, HWND_TOPMOST, rectangle.left, rectangle.top, rectangle.right - rectangle.left,
                 rectangle.bottom - rectangle.top, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

void appShellBaseClass::showWindow()
{
    ShowWindow(m_State.window, m_State.windowed ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
}

void appShellBaseClass::repaintWindow()
{
    InvalidateRect(m_State.window, nullptr, TRUE);
    UpdateWindow(m_State.window);
}

// Measures the primary screen, whichever one the window is on.
void appShellBaseClass::appGetScreenSize(int* width, int* height)
{
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

// The system counts shows and hides, and displays the cursor while the count is 0 or more.
void appShellBaseClass::appShowCursor(int show)
{
    Lock lock{m_Lock};
    const bool visible = show != 0;
    SetCursor(visible ? m_State.savedCursor : nullptr);
    // Each call moves the count by one. Showing from -2 takes two calls (-1, 0); hiding from 1
    // also takes two (0, -1).
    while ((ShowCursor(visible) >= 0) != visible) {
    }
}

void appShellBaseClass::appSetMessageText(const wchar_t* text)
{
    m_State.hasMessageText = true;
    m_State.messageText = text;
}

void appShellBaseClass::appAddMessageCallback(UINT message, appMessageCallback* callback)
{
    Lock lock{m_Lock};
    m_Callbacks.appAddMsgCallback(message, callback);
}

void appShellBaseClass::appRemoveMessageCallback(UINT message, appMessageCallback* callback)
{
    Lock lock{m_Lock};
    m_Callbacks.appRemoveMsgCallback(message, callback);
}

void appShellBaseClass::appClearMessageCallbacks()
{
    Lock lock{m_Lock};
    m_Callbacks.appClearMsgCallbacks();
}

void appRegister(intIInterfaceManagerClass& manager)
{
    appStartShell();
    intRegister<appIApplicationShellClass>(manager, appProgramShell());
    appBindServices(&appProgramShell());
}

void appUnregister(intIInterfaceManagerClass& manager)
{
    appProgramShell().appForgetWindow();
    appUnbindServices();
    // Clearing after the unbinding also drops callbacks that were added or left behind during it.
    appProgramShell().appClearMessageCallbacks();
    manager.intUnregisterInterface(appIApplicationShellClass::kCode);
}
