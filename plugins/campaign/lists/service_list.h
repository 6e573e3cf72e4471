#pragma once

#include "engine/mission.h"
#include "plugins/campaign/lists/rows.h"

struct ServiceFilter
{
    /// The day on which a service must be active, and by whose name for it it is listed.
    CalendarDate date;
    /// Only those that the current mission offers.
    bool missionServicesOnly = false;
    bool withExtraServices = false;
};

/// The none row, then the services by code units. Of several with one display name only the first is listed.
void mnuFillServiceList(mnuIListControlClass& control, RowIds& ids, const ServiceFilter& filter);
/// Adds the service that stands for this one at the start date.
void mnuAddServiceRow(mnuIListControlClass& control, RowIds& ids, int serviceId);
/// Like `mnuGetSelectedId`; `name` is written only when there is such a row.
int mnuGetSelectedService(mnuIListControlClass& control, RowIds& ids, TextBuffer name = {});

/// The name that files know the service by; empty for an unknown id.
MenuText mnuGetServiceName(int serviceId);
/// The id of the service that stands, at the start date, for the one that files know by this name.
int mnuFindService(msnIMissionClass& mission, const wchar_t* name);
