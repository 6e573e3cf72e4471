#pragma once

#include "core/services/shell_types.h"

/// The process and its window, as the game and the catalog tools have them. Include it through core_build.h.
class appIApplicationShellClass
{
public:
    static constexpr const wchar_t* kCode = L"APP";

    /// Handles the window's waiting messages, slowly while it is inactive. 0 once the program is to quit.
    virtual int appPumpMessages() = 0;
    virtual void appRequestQuit() = 0;
    /// Whether the window is the restored foreground window.
    virtual int appIsActive() = 0;
    /// 1 when the state was reached. Until it is, the pump asks again, and after 21 tries quits.
    virtual int appSetActiveState(int active) = 0;
    virtual int appIsChangingState() = 0;

    /// The program file's name without folder and extension.
    virtual const wchar_t* appGetProgramName() = 0;
    /// The current folder at start-up.
    virtual const wchar_t* appGetProgramDirectory() = 0;
    // All three start as the user's saved-games folder.
    virtual const wchar_t* appGetUserDirectory() = 0;
    virtual const wchar_t* appGetSavedGameDirectory() = 0;
    virtual const wchar_t* appGetCommonDirectory() = 0;
    virtual void appSetUserDirectory(const wchar_t* folder) = 0;
    virtual void appSetSavedGameDirectory(const wchar_t* folder) = 0;
    virtual void appSetCommonDirectory(const wchar_t* folder) = 0;

    virtual void appSetWindowed(int windowed) = 0;
    virtual int appIsWindowed() = 0;
    virtual void appSetForeground(int show) = 0;
    /// Moves the window and keeps the rectangle for `appRestoreWindow`.
    virtual void appSetWindowRect(int x, int y, int width, int height) = 0;
    virtual void appGetWindowRect(RECT* rectangle) = 0;
    virtual void appGetSavedWindowRect(RECT* rectangle) = 0;
    virtual void appMinimize() = 0;
    virtual void appRestoreWindow() = 0;
    virtual void appGetScreenSize(int* width, int* height) = 0;
    /// Takes effect however often the cursor was shown or hidden before.
    virtual void appShowCursor(int show) = 0;

    virtual int appGetProcessorCount() = 0;
    virtual const wchar_t* appGetUserName() = 0;
    /// The major version.
    virtual int appGetOSVersion() = 0;
    virtual void appSetMessageText(const wchar_t* text) = 0;
    virtual int appHasMessageText() = 0;

    // Null until the window exists.
    virtual HWND appGetWindowHandle() = 0;
    virtual HINSTANCE appGetInstanceHandle() = 0;
    virtual const appSharedValue* appGetSharedValue() = 0;

    virtual void appReserved31() = 0;
    virtual void appReserved32() = 0;
    virtual void appAddMessageCallback(UINT message, appMessageCallback* callback) = 0;
    virtual void appRemoveMessageCallback(UINT message, appMessageCallback* callback) = 0;
    virtual void appReserved35() = 0;

protected:
    ~appIApplicationShellClass() = default;
};
