#pragma once

#include <windows.h>

/// The game window; null until it has been created.
extern HWND g_hWnd;

bool appRegisterWindowClass(HINSTANCE instance);
/// Covers the monitor that the early settings choose, and hands the window to the shell.
bool appCreateMainWindow(HINSTANCE instance, int showCommand);
/// The shell and the modules hear nothing of the messages that this causes.
void appDestroyMainWindow();

/// The system calls it, and an exception cannot unwind through the system's frames in the 32-bit build.
LRESULT CALLBACK appWindowProc(HWND window, UINT message, WPARAM first, LPARAM second) noexcept;

/// Has the shell activate or deactivate the window, and tells the engine modules when that changed its state.
void appSetActive(bool active);
