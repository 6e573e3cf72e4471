#pragma once

#include "engine/mission.h"
#include "plugins/campaign/lists/rows.h"

// Lists of aircraft types, whose ids are the type indexes.

/// As it is made, it lets every type pass.
struct AircraftFilter
{
    bool flyableOnly = false;
    /// A day on which the type must be in service; it counts only when its year is above 0.
    CalendarDate date{-1, 1, 1};
    int serviceId = kNoService;
    bool carrierCapableOnly = false;
};

/// In natural order. A type without a record is left out.
void mnuFillAircraftList(mnuIListControlClass& control, RowIds& ids, const AircraftFilter& filter);
void mnuAddAircraftRow(mnuIListControlClass& control, RowIds& ids, int index);

// These select like `mnuSelectById`.
int mnuSelectAircraftById(mnuIListControlClass& control, RowIds& ids, int index);
int mnuSelectAircraftByType(mnuIListControlClass& control, RowIds& ids, const wchar_t* typeName);

/// Like `mnuGetSelectedId`; `typeName` is written only when there is such a row.
int mnuGetSelectedAircraft(mnuIListControlClass& control, RowIds& ids, TextBuffer typeName = {});
