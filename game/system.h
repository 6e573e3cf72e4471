#pragma once

/// Sets up the folders and the options, and loads and starts the modules that last for the whole run. False when one of
/// them, or the options service, is missing.
bool appInitSystem(const wchar_t* commandLine);

/// Undoes as much as `appInitSystem` did, and the pre-initialisation.
void appShutdownSystem();

/// Seeds the random table with the time.
void appSeedRandom();
