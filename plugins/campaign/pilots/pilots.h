#pragma once

// How pilots come and go.

/// Adds a pilot of the options file's service and makes that pilot current. The file is named after the id, and ids
/// whose file name is taken are passed over. False when the roster or the file could not be written.
bool mnuCreatePilot(const wchar_t* lastName, const wchar_t* firstName, const wchar_t* callsign);
/// With the names in the options file.
bool mnuCreateDefaultPilot();

/// Deletes the current pilot's file and section, and makes the first pilot that is left current. Without a current
/// pilot, or without the file, nothing is deleted. The default pilot is created then, and when none is left.
void mnuDeleteCurrentPilot();

/// Drops the sections whose file is missing or of another version, and gives an id to those that have none. No file is
/// touched. When no pilot is left, the default one is created.
void mnuValidatePilotRoster();
