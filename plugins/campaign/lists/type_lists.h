#pragma once

#include "core/services/interface_ref.h"
#include "engine/object_manager.h"
#include "engine/object_types.h"
#include "plugins/campaign/lists/rows.h"

/// The object manager's list of one class of types; null when there is none.
template <typename List>
List* mnuGetTypeList()
{
    const auto objects = intAcquire<objIObjectManagerClass>();
    return objects ? objQueryTypeList<List>(*objects) : nullptr;
}

inline objIAircraftListClass* mnuGetAircraftTypeList()
{
    return mnuGetTypeList<objIAircraftListClass>();
}

inline objIGroundObjectListClass* mnuGetGroundObjectTypeList()
{
    return mnuGetTypeList<objIGroundObjectListClass>();
}

/// Null when there is no such list, type or record.
template <typename List>
auto* mnuGetTypeRecord(List* types, int index)
{
    return types ? types->objGetTypeRecord(index) : nullptr;
}

/// The type index of the selected row, or `kNoRowId`. `typeName` is written only when there is such a row.
template <typename List>
int mnuGetSelectedType(List* types, mnuIListControlClass& control, RowIds& ids, TextBuffer typeName)
{
    const int index = mnuGetSelectedId(control, ids);
    if (types && index != kNoRowId)
        strCopy(typeName, types->objGetTypeName(index));
    return index;
}

/// Adds the types for whose index `takes` holds, by their display names in natural order.
template <typename List, typename Predicate>
void mnuAddTypeRows(List& types, mnuIListControlClass& control, RowIds& ids, Predicate takes)
{
    SortedRows rows;
    for (int index = 0, count = types.objGetCount(); index < count; ++index) {
        if (takes(index))
            mnuInsertNaturalSorted(rows, types.objGetDisplayName(index), index);
    }
    mnuAddRows(control, ids, rows);
}
