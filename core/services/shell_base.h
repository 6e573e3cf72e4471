#pragma once

#include "core/platform/critical_section.h"
#include "core/services/interface_manager_interface.h"
#include "core/services/message_callbacks.h"
#include "core/text/paths.h"
#include "core_build.h"

/// What the shells of all builds have in common; they differ in how they activate and place the window.
class appShellBaseClass : public appIApplicationShellClass
{
public:
    void appRequestQuit() override;
    int appIsActive() override { return m_State.active; }

    const wchar_t* appGetProgramName() override { return m_State.programName; }
    const wchar_t* appGetProgramDirectory() override { return m_State.programFolder; }
    const wchar_t* appGetUserDirectory() override { return m_State.userFolder; }
    const wchar_t* appGetSavedGameDirectory() override { return m_State.savedGameFolder; }
    const wchar_t* appGetCommonDirectory() override { return m_State.commonFolder; }
    void appSetUserDirectory(const wchar_t* folder) override { m_State.userFolder = folder; }
    void appSetSavedGameDirectory(const wchar_t* folder) override { m_State.savedGameFolder = folder; }
    void appSetCommonDirectory(const wchar_t* folder) override { m_State.commonFolder = folder; }

    void appSetWindowed(int windowed) override { m_State.windowed = windowed; }
    int appIsWindowed() override { return m_State.windowed; }
    void appGetWindowRect(RECT* rectangle) override;
    void appGetScreenSize(int* width, int* height) override;
    void appShowCursor(int show) override;

    int appGetProcessorCount() override { return m_State.processors; }
    void appSetMessageText(const wchar_t* text) override;
    int appHasMessageText() override { return m_State.hasMessageText; }

    HWND appGetWindowHandle() override { return m_State.window; }
    HINSTANCE appGetInstanceHandle() override { return m_State.instance; }
    const appSharedValue* appGetSharedValue() override { return m_State.sharedValue; }

    void appReserved31() override {}
    void appReserved32() override {}
    void appAddMessageCallback(UINT message, appMessageCallback* callback) override;
    void appRemoveMessageCallback(UINT message, appMessageCallback* callback) override;

    /// Takes the window over. `sharedValue` must outlive the shell; see `appSetWindowInfo` for `rectangle`.
    void appSetMainWindow(HWND window, HINSTANCE instance, const appSharedValue* sharedValue, const RECT* rectangle);
    /// Keeps the rectangle for `appRestoreWindow`; null means the window's current one.
    void appSetWindowInfo(const RECT* rectangle);
    void appForgetWindow();
    void appClearMessageCallbacks();

protected:
    struct State
    {
        int active = 0;
        int windowed = 0;
        bool quitRequested = false;
        bool hasMessageText = false;
        HWND window = nullptr;
        HINSTANCE instance = nullptr;
        const appSharedValue* sharedValue = nullptr;
        HCURSOR savedCursor = nullptr;
        RECT savedRectangle{};
        int processors = 1;
        PathBuffer programName;
        PathBuffer programFolder;
        PathBuffer userFolder;
        PathBuffer savedGameFolder;
        PathBuffer commonFolder;
        FixedText<1024> messageText;
    };

    ~appShellBaseClass() = default;

    void fillState(const wchar_t* savedGamesFolder);
    /// Hands each waiting message to the callbacks and the window. False once the program is to quit.
    bool dispatchWaitingMessages();
    void placeWindow(const RECT& rectangle);
    /// Framed at its own size, or else maximised.
    void showWindow();
    void repaintWindow();

    CriticalSection m_Lock;
    State m_State;

private:
    appMsgCallbackList m_Callbacks;
};

int appWindowsMajorVersion();

// Each build defines these two for its own shell.
appShellBaseClass& appProgramShell();
void appStartShell();

/// Also binds the program itself to the services.
void appRegister(intIInterfaceManagerClass& manager);
/// Also frees every module library.
void appUnregister(intIInterfaceManagerClass& manager);
