/*
 * Lists the loadouts of a loadout file and converts between a selected row and a section index.
 * The functions that take an aircraft index open that type's file for the one call and pass it to
 * those that take a file.
 */
#include "plugins/campaign/lists/loadout_list.h"

#include "core/ini/ini_file.h"
#include "plugins/campaign/lists/type_lists.h"

namespace {

constexpr int kStationCount = 32;

bool carriesAnything(iniFileClass& loadouts, const wchar_t* section)
{
    // Stations count from 1, so the keys run from Loadout[01].Quantity to Loadout[32].Quantity.
    // One quantity above 0 is enough.
    for (int station = 1; station <= kStationCount; ++station) {
        if (loadouts.iniGetInt(section, iniName(L"Loadout[%02d].Quantity", station)) > 0)
            return true;
    }
    return false;
}

std::unique_ptr<iniFileClass> readLoadouts(int aircraftIndex)
{
    objIAircraftListClass* types = mnuGetAircraftTypeList();
    const wchar_t* name = types ? types->objGetLoadoutIni(aircraftIndex) : nullptr;
    // A missing type list and an empty file name both end as null, which the functions above
    // accept.
    return strIsEmpty(name) ? nullptr : std::make_unique<iniFileClass>(name);
}

} // namespace

void mnuListLoadouts(mnuIListControlClass& control, iniFileClass* loadouts)
{
    mnuSetNoneText(control);
    if (!loadouts)
        return;
    for (const auto& section : loadouts->iniGetSections()) {
        if (carriesAnything(*loadouts, section->name))
            control.mnuAddText(section->name);
    }
}

void mnuSelectLoadout(mnuIListControlClass& control, iniFileClass* loadouts, int loadout)
{
    // The seek has to come first, because iniGetSectionName reads the section it has moved to.
    if (loadouts && loadouts->iniSeekSection(loadout)) {
        IniText name;
        loadouts->iniGetSectionName(name);
        // Found by name because rows and section indexes differ: if sections 0 and 1 carry
        // nothing, section 2 is in row 1, right behind the none row.
        control.mnuSelectRow(control.mnuFindText(name, kAllRows));
    }
}

int mnuGetSelectedLoadout(mnuIListControlClass& control, iniFileClass* loadouts)
{
    // iniHasSection has to run before iniGetSectionIndex, which reports the section it found.
    return loadouts && loadouts->iniHasSection(mnuGetSelectedText(control)) ? loadouts->iniGetSectionIndex()
                                                                            : kNoLoadout;
}

void mnuFillLoadoutList(mnuIListControlClass& control, int aircraftIndex)
{
    mnuListLoadouts(control, readLoadouts(aircraftIndex).get());
}

void mnuSelectAircraftLoadout(mnuIListControlClass& control, int aircraftIndex, int loadout)
{
    mnuSelectLoadout(control, readLoadouts(aircraftIndex).get(), loadout);
}

int mnuGetSelectedAircraftLoadout(mnuIListControlClass& control, int aircraftIndex)
{
    return mnuGetSelectedLoadout(control, readLoadouts(aircraftIndex).get());
}
