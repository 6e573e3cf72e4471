#pragma once

#include <windows.h>

/// The whole program. The exit code is 1 once there was a window, however the run went, and else 0.
int appWinMain(HINSTANCE instance, HINSTANCE previous, const wchar_t* commandLine, int showCommand);
