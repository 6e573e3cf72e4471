/*
 * Reads and changes the pilot roster, which has numbered pilot sections and one section for the
 * current pilot's id. Lookups walk the sections from 1 up to the count and take the first match,
 * so a duplicate id or name resolves to the lowest section. Saving is left to the caller, except
 * in selectSection, through which the two functions that select a pilot pass with a roster they
 * borrow themselves.
 */
#include "plugins/campaign/pilots/roster.h"

#include "plugins/campaign/pilots/pilot_folder.h"

#include <algorithm>
#include <climits>

namespace {

constexpr wchar_t kSectionPattern[] = L"Pilot%03d";
constexpr wchar_t kCurrentPilotSection[] = L"CurrentPilot";
constexpr int kFirstPilotId = 1;

template <typename Predicate>
int findSection(iniFileClass& roster, Predicate matches)
{
    for (int number = 1, count = mnuCountPilots(roster); number <= count; ++number) {
        if (matches(number))
            return number;
    }
    return kNoPilotSection;
}

void selectSection(iniFileClass& roster, int number)
{
    // A section without an id gives kNoPilot as well, so selecting it leaves no pilot current.
    mnuSetCurrentPilotId(roster, number == kNoPilotSection ? kNoPilot : mnuGetSectionPilotId(roster, number));
    roster.iniWrite();
}

} // namespace

IniText mnuGetPilotSectionName(int number)
{
    return iniName(kSectionPattern, number);
}

int mnuCountPilots(iniFileClass& roster)
{
    return roster.iniCountSections(kSectionPattern);
}

int mnuGetSectionPilotId(iniFileClass& roster, int number)
{
    return roster.iniGetInt(mnuGetPilotSectionName(number), kPilotIdKey, kNoPilot);
}

IniText mnuGetSectionDisplayName(iniFileClass& roster, int number)
{
    return roster.iniGetString(mnuGetPilotSectionName(number), kPilotDisplayNameKey);
}

PathBuffer mnuGetSectionPilotFile(iniFileClass& roster, int number)
{
    return mnuGetPilotFilePath(roster.iniGetString(mnuGetPilotSectionName(number), kPilotFileNameKey));
}

int mnuFindPilotSection(iniFileClass& roster, int id)
{
    // A missing id reads as kNoPilot, so a search for kNoPilot finds the first section without an
    // id; deletePilot rules that value out beforehand.
    return findSection(roster, [&](int number) { return mnuGetSectionPilotId(roster, number) == id; });
}

CurrentPilotSection mnuFindCurrentPilot(iniFileClass& roster)
{
    const int number = mnuFindPilotSection(roster, roster.iniGetInt(kCurrentPilotSection, kPilotIdKey, kFirstPilotId));
    const bool found = number != kNoPilotSection;
    return {found ? number : 1, found};
}

int mnuGetCurrentPilotId()
{
    const BorrowedRoster roster;
    // Unlike mnuFindCurrentPilot, this does not fall back to id 1, so a deletion cannot hit a
    // pilot whom nobody chose.
    return roster ? roster->iniGetInt(kCurrentPilotSection, kPilotIdKey, kNoPilot) : kNoPilot;
}

bool mnuSetCurrentPilotId(iniFileClass& roster, int id)
{
    return roster.iniSetInt(kCurrentPilotSection, kPilotIdKey, id);
}

int mnuGetNextPilotId(iniFileClass& roster)
{
    int highest = 0;
    // With ids 1 and 5 the highest is 5 and the search goes on from 6, so the gap is not filled. A
    // missing id reads as -1 and changes nothing.
    for (int number = 1, count = mnuCountPilots(roster); number <= count; ++number)
        highest = std::max(highest, mnuGetSectionPilotId(roster, number));
    return mnuGetFreePilotIdAfter(roster, highest);
}

int mnuGetFreePilotIdAfter(iniFileClass& roster, int id)
{
    // The test comes before the addition because INT_MAX + 1 would overflow.
    do
        id = id == INT_MAX ? kFirstPilotId : id + 1;
    while (mnuFindPilotSection(roster, id) != kNoPilotSection);
    return id;
}

void mnuSelectPilotById(int id)
{
    if (const BorrowedRoster roster{})
        selectSection(*roster, mnuFindPilotSection(*roster, id));
}

void mnuSelectPilotByName(const wchar_t* displayName)
{
    if (const BorrowedRoster roster{}) {
        const auto hasTheName = [&](int number) {
            return strCompare(mnuGetSectionDisplayName(*roster, number), displayName, Case::Ignore);
        };
        selectSection(*roster, findSection(*roster, hasTheName));
    }
}
