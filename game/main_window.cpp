/*
 * Creates and destroys the window that covers one monitor, and turns its activation messages into
 * calls to the engine modules. The system calls appWindowProc, which offers a message to
 * handleMessage and gives what that declines to the default handling. Activation goes on to
 * appSetActive, which asks the shell first and tells the modules only if the shell agrees. A null
 * g_hWnd stops activation while the window is being created, and g_Closing stops all handling
 * while it is being destroyed.
 */
#include "game/main_window.h"

#include "core/services/application_shell.h"
#include "core/services/interface_ref.h"
#include "core/services/shell_calls.h"
#include "engine/display_manager.h"
#include "engine/graphics_engine.h"
#include "engine/input_manager.h"
#include "engine/network_layer.h"
#include "game/pre_init.h"
#include "game/resources/resource_ids.h"
#include "game/splash.h"

#include <algorithm>
#include <atomic>
#include <climits>

HWND g_hWnd;

namespace {

constexpr wchar_t kWindowClass[] = L"qnWindowClass";
constexpr appSharedValue kSharedValue{0x6B1D93E4, 0x2FA7508C, 0xD04C6E19, 0x85B237FA};

std::atomic<bool> g_Closing;

LONG saturatingSum(int position, int length)
{
    // The sum is made in 64 bits because configured numbers may be huge: 2147483000 plus 1000
    // stops at 2147483647 where an int would overflow.
    return static_cast<LONG>(std::clamp<int64_t>(int64_t{position} + length, LONG_MIN, LONG_MAX));
}

RECT chosenMonitor(const appEarlySettings& settings)
{
    const RECT wanted{settings.windowX, settings.windowY, saturatingSum(settings.windowX, settings.windowWidth),
                      saturatingSum(settings.windowY, settings.windowHeight)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // A rectangle that touches no monitor selects the primary one, so a position on a screen that
    // is no longer attached still gives a usable area.
    if (GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return monitor.rcMonitor;
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

bool disturbsFullScreen(WPARAM command)
{
    return command == SC_SIZE || command == SC_MOVE || command == SC_MAXIMIZE || command == SC_KEYMENU ||
           command == SC_MONITORPOWER;
}

/// False when the message needs the default handling.
bool handleMessage(HWND window, UINT message, WPARAM first)
{
    switch (message) {
    case WM_DESTROY:
    case WM_ACTIVATE:
        appSetActive(LOWORD(first) != WA_INACTIVE);
        return true;
    case WM_ACTIVATEAPP:
        appSetActive(first != 0);
        return true;
    case WM_KILLFOCUS:
        appSetActive(false);
        return true;
    case WM_PAINT:
        // When no splash was painted, the default handling has to see the message, because it
        // validates the window. Otherwise the system would keep sending WM_PAINT.
        return appPaintSplash(window);
    case WM_CLOSE:
        g_Shell.appRequestQuit();
        // The default handling then destroys the window, so the WM_DESTROY that follows can arrive
        // while g_Closing is still false.
        return false;
    case WM_SETCURSOR:
        if (appCallIsWindowed())
            return false;
        appCallShowCursor(0);
        return true;
    case WM_SYSCOMMAND:
        return !appCallIsWindowed() && disturbsFullScreen(first);
    default:
        return false;
    }
}

} // namespace

bool appRegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = appWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = windowClass.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(IDI_WINDOW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszMenuName = L"Menu";
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass) != 0;
}

bool appCreateMainWindow(HINSTANCE instance, int showCommand)
{
    // appDestroyMainWindow leaves this set; a window created after that would have none of its
    // messages handled.
    g_Closing = false;
    // The result is not needed: a class that is still registered serves as well, and without one
    // CreateWindowExW fails, which is tested below.
    appRegisterWindowClass(instance);
    const RECT area = chosenMonitor(g_EarlySettings);
    // Messages arrive during this call already, when g_hWnd is still null, and appSetActive
    // ignores them.
    g_hWnd =
        CreateWindowExW(WS_EX_TOPMOST, kWindowClass, L"Vantorel Ostmere", WS_POPUP | WS_VISIBLE, area.left, area.top,
                        area.right - area.left, area.bottom - area.top, nullptr, nullptr, instance, nullptr);
    appCallShowCursor(0);
    if (!g_hWnd)
        return false;

    SetFocus(g_hWnd);
    ShowWindow(g_hWnd, showCommand);
    SetForegroundWindow(g_hWnd);
    UpdateWindow(g_hWnd);
    g_Shell.appSetMainWindow(g_hWnd, instance, &kSharedValue, &area);
    return true;
}

void appDestroyMainWindow()
{
    g_Closing = true;
    // The handle is null before DestroyWindow runs and sends its messages, so no code they reach
    // can take the dying window for a live one.
    DestroyWindow(std::exchange(g_hWnd, nullptr));
}

LRESULT CALLBACK appWindowProc(HWND window, UINT message, WPARAM first, LPARAM second) noexcept
{
    if (!g_Closing && handleMessage(window, message, first))
        return 0;
    return DefWindowProcW(window, message, first, second);
}

void appSetActive(bool active)
{
    // The shell's call comes last because it makes the change; the tests before it need a window,
    // no change under way and a state that really differs. Windows can send several messages for
    // one switch, and those that ask for the state already reached end here.
    if (!g_hWnd || g_Shell.appIsChangingState() || g_Shell.appIsActive() == active || !appCallSetActive(active))
        return;

    // A module that has not registered its interface gives an empty reference and is skipped, as
    // with the others below.
    if (const auto input = intAcquire<inpIInputManagerClass>())
        input->inpSetActive(active);
    if (const auto display = intAcquire<dspIDisplayManagerClass>())
        display->dspSetActive(active);
    if (const auto graphics = intAcquire<gfxIGraphicsEngineClass>())
        graphics->gfxSetActive(active);
    // The network layer is told of deactivation only.
    if (active)
        return;
    if (const auto network = intAcquire<netINetworkLayerClass>())
        network->netDeactivate();
}
