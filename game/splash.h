#pragma once

#include "core/platform/critical_section.h"

/// Held during each paint of the splash, and around each run of the menu system.
extern CriticalSection g_SplashLock;

/// Reads a BMP file from the disk or the open catalogs. With an empty name, or a file that cannot be read, there is no
/// splash.
void appLoadSplash(const wchar_t* fileName);
void appClearSplash();

/// Answers a paint message. False when that is left to the default handling.
bool appPaintSplash(HWND window);

/// Where the splash goes on a screen of that size: 1024 x 768 in the middle, squeezed along a side that is shorter.
RECT appPlaceSplash(int screenWidth, int screenHeight);
