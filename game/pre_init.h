#pragma once

#include "core/text/paths.h"

/// What is read from the main configuration before the window exists.
struct appEarlySettings
{
    /// Of the main configuration, which is named after the program file.
    PathBuffer path;
    int outputLevel = 0;
    // These only choose the monitor: the window covers all of it.
    int windowX = 0;
    int windowY = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};

extern appEarlySettings g_EarlySettings;

/// Holds the splash image, and is open until the first menu phase begins.
inline constexpr wchar_t kStartupCatalog[] = L"Menu\\Startup.CAT";

/// Reads the early settings, loads the splash image, and starts the web client and the URL opener.
void appPreInit();
/// Must come before the core services stop, since the splash and the web client use their heap.
void appUndoPreInit();
