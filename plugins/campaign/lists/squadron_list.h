#pragma once

#include "engine/campaign_engine.h"
#include "plugins/campaign/lists/rows.h"

// The squadrons of "SquadronList.ini" in the pilot data folder. A squadron's number is that of its section, from 1.

/// The none row, then the service's squadrons. They show their display names, in the natural order of their names.
void mnuFillSquadronList(mnuIListControlClass& control, RowIds& ids, int serviceId);
/// The none row, then every squadron, so that a row's index is its squadron's number.
void mnuFillSquadronNames(mnuIListControlClass& control);
/// Adds a row for that squadron; false when there is no such squadron.
bool mnuShowSquadronName(mnuIListControlClass& control, int number);

/// A text whose key is missing or empty is null.
struct mnuSquadronRecord : memObject
{
    /// `index` counts from 0.
    void mnuRead(iniFileClass& file, int index);
    void mnuFreeTexts();

    OwnedText name; ///< by which texture sets and campaign units refer to it
    OwnedText displayName;
};

/// The names of all squadrons, for a screen that looks them up often.
class mnuSquadronListClass
{
public:
    void mnuLoad();
    void mnuFree() { m_Records.lstClear(); }

    // These ignore case, and give a number or `kNoSquadron`. An empty text finds nothing.
    int mnuFindByName(const wchar_t* name);
    int mnuFindByDisplayName(const wchar_t* displayName);

    // Null when there is no such squadron or text.
    const wchar_t* mnuGetName(int number);
    const wchar_t* mnuGetDisplayName(int number);

private:
    const mnuSquadronRecord* find(int number);

    lstList<std::unique_ptr<mnuSquadronRecord>> m_Records;
};
