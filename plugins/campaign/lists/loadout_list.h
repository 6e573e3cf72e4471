#pragma once

#include "plugins/campaign/lists/rows.h"

class iniFileClass;

// Each section of a loadout file is one loadout, known by the section's index from 0. The file may be null.

inline constexpr int kNoLoadout = -1;

/// The none row, then in file order the loadouts that carry anything.
void mnuListLoadouts(mnuIListControlClass& control, iniFileClass* loadouts);
/// Selects no row for a loadout that is not listed, and does nothing for one that does not exist.
void mnuSelectLoadout(mnuIListControlClass& control, iniFileClass* loadouts, int loadout);
/// `kNoLoadout` when the selected row names none.
int mnuGetSelectedLoadout(mnuIListControlClass& control, iniFileClass* loadouts);

// The same with the loadout file of an aircraft type.
void mnuFillLoadoutList(mnuIListControlClass& control, int aircraftIndex);
void mnuSelectAircraftLoadout(mnuIListControlClass& control, int aircraftIndex, int loadout);
int mnuGetSelectedAircraftLoadout(mnuIListControlClass& control, int aircraftIndex);
