#pragma once

#include "engine/menu_controls.h"

/// Refills the control with a first row that stands for a new pilot and a row for each pilot who has a display name,
/// and selects the current one. An empty roster gets the default pilot first.
void mnuFillPilotList(mnuIListControlClass& control);
/// Makes the selected row's pilot current. The first row runs the popup for a new pilot and opens the screen anew.
void mnuOnPilotListSelect(mnuIListControlClass& control);

/// Refills the control with `firstRowText` and the base names of the pictures in the pilot data folder.
void mnuListPilotPortraits(mnuIListControlClass& control, const wchar_t* firstRowText);
/// Gives `picture` the path of the portrait that is selected in `names`, or `fallback` when there is no such file.
void mnuShowPilotPortrait(mnuIListControlClass& picture, mnuIListControlClass& names, const wchar_t* fallback);
