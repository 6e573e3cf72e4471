#pragma once

#include "engine/object_records.h"
#include "plugins/campaign/lists/rows.h"

// Lists of ground object types in natural order, whose ids are the type indexes. A type without a record is left out.

/// Any other value lets no type pass.
enum class GroundObjectFilter
{
    All = 0,
    Mobile = 1,
    Stationary = 2
};

void mnuFillGroundObjectList(mnuIListControlClass& control, RowIds& ids, GroundObjectFilter filter);
void mnuFillGroundObjectCategory(mnuIListControlClass& control, RowIds& ids, GroundCategory category);
void mnuFillMarkedGroundObjects(mnuIListControlClass& control, RowIds& ids);

/// Like `mnuGetSelectedId`; `typeName` is written only when there is such a row.
int mnuGetSelectedGroundObject(mnuIListControlClass& control, RowIds& ids, TextBuffer typeName = {});
