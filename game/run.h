#pragma once

/// Starts the engine, alternates the menu and flight phases until one of them ends the game, and shuts down. The
/// window must exist. Always 0.
int appRun(const wchar_t* commandLine);
