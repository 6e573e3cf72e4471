/*
 * Fills lists of ground object types by mobility, category or mark, and reads the selection back.
 * The three fill functions differ only in the test they hand to fillWith, which does the walking
 * and adding.
 */
#include "plugins/campaign/lists/ground_object_list.h"

#include "plugins/campaign/lists/type_lists.h"

namespace {

// The test gets a reference and need not check for null, because types without a record are
// dropped before it runs. Without a type list nothing is added.
template <typename Predicate>
void fillWith(mnuIListControlClass& control, RowIds& ids, Predicate takes)
{
    if (objIGroundObjectListClass* types = mnuGetGroundObjectTypeList()) {
        mnuAddTypeRows(*types, control, ids, [&](int index) {
            const GroundObjectRecord* record = types->objGetTypeRecord(index);
            return record && takes(*record);
        });
    }
}

} // namespace

void mnuFillGroundObjectList(mnuIListControlClass& control, RowIds& ids, GroundObjectFilter filter)
{
    using enum GroundObjectFilter;
    fillWith(control, ids, [&](const GroundObjectRecord& record) {
        // One flag splits the types in two, so Mobile takes exactly the records that are not
        // flagged Stationary.
        return filter == All || filter == (record.flags.has(GroundObjectFlag::Stationary) ? Stationary : Mobile);
    });
}

void mnuFillGroundObjectCategory(mnuIListControlClass& control, RowIds& ids, GroundCategory category)
{
    fillWith(control, ids, [&](const GroundObjectRecord& record) { return record.category == category; });
}

void mnuFillMarkedGroundObjects(mnuIListControlClass& control, RowIds& ids)
{
    fillWith(control, ids, [](const GroundObjectRecord& record) { return record.flags.has(GroundObjectFlag::Marked); });
}

int mnuGetSelectedGroundObject(mnuIListControlClass& control, RowIds& ids, TextBuffer typeName)
{
    return mnuGetSelectedType(mnuGetGroundObjectTypeList(), control, ids, typeName);
}
