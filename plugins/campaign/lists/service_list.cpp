/*
 * Lists the services active on a given day and turns service names and ids into each other through
 * the mission interface. A fill gathers the names in sorted rows first and adds them to the
 * control in one go.
 */
#include "plugins/campaign/lists/service_list.h"

#include "core/services/interface_ref.h"

void mnuFillServiceList(mnuIListControlClass& control, RowIds& ids, const ServiceFilter& filter)
{
    // Added before the mission is looked up, so the list has this row even without one.
    mnuAddNoneRow(control, ids);
    const auto mission = intAcquire<msnIMissionClass>();
    if (!mission)
        return;

    SortedRows rows;
    const auto offer = [&](int id) {
        if ((!filter.missionServicesOnly || mission->msnPassesServiceFilter(id)) &&
            mission->msnIsServiceActive(id, filter.date))
            mnuInsertSorted(rows, mission->msnGetServiceDisplayName(id, filter.date), id);
    };
    // Service ids count from 1 up to and including the count, which keeps them apart from
    // kNoneRowId, 0.
    for (int id = 1, count = mission->msnGetServiceCount(); id <= count; ++id)
        offer(id);
    if (filter.withExtraServices) {
        // Extra services are counted from 0 and their ids looked up. Coming second, they lose to a
        // service above that has the same display name.
        for (int index = 0, count = mission->msnGetExtraServiceCount(); index < count; ++index)
            offer(mission->msnGetExtraServiceId(index));
    }
    mnuAddRows(control, ids, rows);
}

void mnuAddServiceRow(mnuIListControlClass& control, RowIds& ids, int serviceId)
{
    if (const auto mission = intAcquire<msnIMissionClass>()) {
        // The row carries the mapped id, which may differ from the one passed in, so a later
        // selection must look for the mapped one.
        const int id = mission->msnMapServiceId(serviceId);
        mnuAddRow(control, ids, mission->msnGetServiceLabel(id), id);
    }
}

int mnuGetSelectedService(mnuIListControlClass& control, RowIds& ids, TextBuffer name)
{
    const int id = mnuGetSelectedId(control, ids);
    // The none row has an id too, so for it the name of service 0 is asked for.
    if (id != kNoRowId && !name.empty())
        strCopy(name, mnuGetServiceName(id).view());
    return id;
}

MenuText mnuGetServiceName(int serviceId)
{
    MenuText name;
    if (const auto mission = intAcquire<msnIMissionClass>())
        mission->msnGetServiceName(serviceId, name.data(), name.capacity());
    return name;
}

int mnuFindService(msnIMissionClass& mission, const wchar_t* name)
{
    return mission.msnMapServiceId(mission.msnGetServiceId(name));
}
