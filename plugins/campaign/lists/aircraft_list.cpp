/*
 * Fills and reads lists of aircraft types. Each candidate index goes through passes, which applies
 * the filter, and the shared row functions then keep the control and its ids in step. Every call
 * fetches the type list anew, and a fill without one leaves the control as it was.
 */
#include "plugins/campaign/lists/aircraft_list.h"

#include "plugins/campaign/lists/type_lists.h"
#include "plugins/support/calendar_date.h"

namespace {

// The years between two periods count as service too.
bool isInService(const AircraftRecord& record, const CalendarDateClass& date)
{
    // Without a second period the first stands in for it, so both halves of the test look at the
    // same dates. With periods 1950 to 1960 and 1970 to 1980, 1965 passes, being after 1950 and
    // before 1980, while 1985 is past both ends.
    const bool hasSecond = record.hasSecondPeriod > 0;
    const ServicePeriod& first = record.firstPeriod;
    const ServicePeriod& second = hasSecond ? record.secondPeriod : first;
    return (date.IsAfterOrEqual(first.start) || date.IsAfterOrEqual(second.start)) &&
           (date.IsBeforeOrEqual(first.end) || date.IsBeforeOrEqual(second.end));
}

bool passes(objIAircraftListClass& types, int index, const AircraftFilter& filter)
{
    if (filter.flyableOnly && !types.objIsFlyable(index))
        return false;
    if (filter.serviceId != kNoService && !types.objHasService(index, filter.serviceId))
        return false;
    const AircraftRecord* record = types.objGetTypeRecord(index);
    // The null test has to stay in front, since both remaining conditions read the record.
    return record && (!filter.carrierCapableOnly || record->flags.has(AircraftFlag::CarrierCapable)) &&
           (filter.date.year <= 0 || isInService(*record, filter.date));
}

} // namespace

void mnuFillAircraftList(mnuIListControlClass& control, RowIds& ids, const AircraftFilter& filter)
{
    if (objIAircraftListClass* types = mnuGetAircraftTypeList())
        mnuAddTypeRows(*types, control, ids, [&](int index) { return passes(*types, index, filter); });
}

void mnuAddAircraftRow(mnuIListControlClass& control, RowIds& ids, int index)
{
    if (objIAircraftListClass* types = mnuGetAircraftTypeList())
        mnuAddRow(control, ids, types->objGetDisplayName(index), index);
}

int mnuSelectAircraftById(mnuIListControlClass& control, RowIds& ids, int index)
{
    return mnuSelectById(control, ids, index);
}

int mnuSelectAircraftByType(mnuIListControlClass& control, RowIds& ids, const wchar_t* typeName)
{
    objIAircraftListClass* types = mnuGetAircraftTypeList();
    // A name that leads to no listed id ends in mnuSelectById's fallback, the first row.
    return mnuSelectById(control, ids, types ? types->objFindType(typeName) : kNoObjectType);
}

int mnuGetSelectedAircraft(mnuIListControlClass& control, RowIds& ids, TextBuffer typeName)
{
    return mnuGetSelectedType(mnuGetAircraftTypeList(), control, ids, typeName);
}
