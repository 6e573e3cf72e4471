#pragma once

#include "plugins/campaign/lists/rows.h"

/// The usable terrains, by the code units of their names.
void mnuFillTerrainList(mnuIListControlClass& control, RowIds& ids, bool includeMarked);
/// Selects like `mnuSelectById`.
int mnuSelectTerrainByKey(mnuIListControlClass& control, RowIds& ids, const wchar_t* key);
/// Like `mnuGetSelectedId`; `key` is written only when there is such a row.
int mnuGetSelectedTerrain(mnuIListControlClass& control, RowIds& ids, TextBuffer key = {});
