#pragma once

#include "core/services/shell_types.h"

/// The updater's shell has 31 slots. Unless it says otherwise, an operation is as in core/services/shell_interface.h.
class appIApplicationShellClass
{
public:
    static constexpr const wchar_t* kCode = L"APP";

    /// Neither pauses nor repeats an activation.
    virtual int appPumpMessages() = 0;
    virtual void appRequestQuit() = 0;
    virtual int appIsActive() = 0;
    /// The state counts as reached, whatever the system did.
    virtual void appSetActiveState(int active) = 0;

    virtual const wchar_t* appGetProgramName() = 0;
    virtual const wchar_t* appGetProgramDirectory() = 0;
    virtual const wchar_t* appGetUserDirectory() = 0;
    virtual const wchar_t* appGetSavedGameDirectory() = 0;
    virtual const wchar_t* appGetCommonDirectory() = 0;
    virtual void appSetUserDirectory(const wchar_t* folder) = 0;
    virtual void appSetSavedGameDirectory(const wchar_t* folder) = 0;
    virtual void appSetCommonDirectory(const wchar_t* folder) = 0;

    virtual void appSetWindowed(int windowed) = 0;
    virtual int appIsWindowed() = 0;
    virtual void appSetForeground(int force) = 0;
    /// Moves the window without keeping the rectangle.
    virtual void appSetWindowRect(int x, int y, int width, int height) = 0;
    virtual void appGetWindowRect(RECT* rectangle) = 0;
    virtual void appMinimize() = 0;
    /// Does nothing after `appMinimize`.
    virtual void appRestoreWindow() = 0;
    virtual void appGetScreenSize(int* width, int* height) = 0;
    virtual void appShowCursor(int show) = 0;

    virtual int appGetProcessorCount() = 0;
    virtual void appSetMessageText(const wchar_t* text) = 0;
    virtual int appHasMessageText() = 0;

    virtual HWND appGetWindowHandle() = 0;
    virtual HINSTANCE appGetInstanceHandle() = 0;
    virtual const appSharedValue* appGetSharedValue() = 0;

    virtual void appReserved31() = 0;
    virtual void appReserved32() = 0;
    virtual void appAddMessageCallback(UINT message, appMessageCallback* callback) = 0;
    virtual void appRemoveMessageCallback(UINT message, appMessageCallback* callback) = 0;

protected:
    ~appIApplicationShellClass() = default;
};
