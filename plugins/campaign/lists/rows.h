#pragma once

#include "core/containers/list.h"
#include "engine/menu_controls.h"
#include "plugins/campaign/menu/string_table.h"

#include <string>
#include <vector>

// What the list fillers share. A filler adds to a control and to its id list and clears neither. It gets the engine
// interfaces it needs for the one call, and takes a missing one for an engine that knows nothing.

/// The engine's id for each row of a list control, in row order.
using RowIds = lstList<int>;

/// The id of a row that says "none".
inline constexpr int kNoneRowId = 0;
/// In place of an id where there is no row.
inline constexpr int kNoRowId = -1;

inline constexpr wchar_t kMenuTextTable[] = L"MenuText.str";

struct Row
{
    std::wstring name;
    int id;
};
/// Rows that are being put in order, since a control can only add at its end.
using SortedRows = std::vector<Row>;

// These ignore a null name, and put a name behind those that equal it.

/// Names that differ first in a number go by its value, "K-4" before "k-16"; all others go by their code units.
void mnuInsertNaturalSorted(SortedRows& rows, const wchar_t* name, int id);
/// By code units, so with case.
void mnuInsertByCodeUnits(SortedRows& rows, const wchar_t* name, int id);
/// The same, but a name that is listed already is dropped.
void mnuInsertSorted(SortedRows& rows, const wchar_t* name, int id);

void mnuAddRow(mnuIListControlClass& control, RowIds& ids, const wchar_t* text, int id);
void mnuAddRows(mnuIListControlClass& control, RowIds& ids, const SortedRows& rows);
/// Adds the row that says "none".
void mnuSetNoneText(mnuIListControlClass& control);
/// The same, with `kNoneRowId` as its id.
void mnuAddNoneRow(mnuIListControlClass& control, RowIds& ids);

/// Selects the row with this id, or else the first, and returns the id of that row. Without ids nothing is selected.
int mnuSelectById(mnuIListControlClass& control, RowIds& ids, int id);
/// `kNoRowId` when no row that has an id is selected.
int mnuGetSelectedId(mnuIListControlClass& control, RowIds& ids);
/// Empty when no row is selected.
MenuText mnuGetSelectedText(mnuIListControlClass& control);
