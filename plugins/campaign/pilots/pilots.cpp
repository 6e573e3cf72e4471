#include "plugins/campaign/pilots/pilots.h"

#include "core/files/file_functions.h"
#include "core/files/managed_file.h"
#include "core/services/options_file.h"
#include "plugins/campaign/pilots/current_pilot.h"
#include "plugins/campaign/pilots/pilot_folder.h"
#include "plugins/campaign/pilots/roster.h"

#include <algorithm>

namespace {

IniText pilotOption(const wchar_t* key)
{
    const OptionsFile options;
    return options ? options->iniGetString(L"Pilot", key) : IniText{};
}

IniText fileNameFor(int id)
{
    return iniName(L"Pilot%03d.plt", id);
}

bool isNamedInRoster(iniFileClass& roster, const PathBuffer& path)
{
    for (int number = 1, count = mnuCountPilots(roster); number <= count; ++number) {
        if (!path.empty() && strCompare(mnuGetSectionPilotFile(roster, number), path, Case::Ignore))
            return true;
    }
    return false;
}

// A file that the roster has forgotten is still somebody's career.
int newPilotId(iniFileClass& roster)
{
    for (int id = mnuGetNextPilotId(roster);; id = mnuGetFreePilotIdAfter(roster, id)) {
        const PathBuffer path = mnuGetPilotFilePath(fileNameFor(id));
        if (!mnuIsFilePresent(path) && !isNamedInRoster(roster, path))
            return id;
    }
}

/// Saves what `change` makes of the roster when it makes all of it. Otherwise, and when the save fails, the roster is
/// put back as it was, or its next save, whoever makes it, would keep half a change. It is not read again, since a file
/// that cannot be saved may not be readable either, and an empty roster would lose every pilot. Without the memory to
/// put it back, no change is begun.
template <typename Change>
bool changeRoster(iniFileClass& roster, Change change)
{
    iniSnapshot before = roster.iniTakeSnapshot();
    if (!before)
        return false;
    if (change() && roster.iniWrite())
        return true;
    roster.iniRestore(before);
    return false;
}

bool addCurrentPilot(iniFileClass& roster, const wchar_t* displayName)
{
    const int id = newPilotId(roster);
    const IniText section = mnuGetPilotSectionName(mnuCountPilots(roster) + 1);
    return changeRoster(roster, [&] {
        return mnuSetCurrentPilotId(roster, id) && roster.iniSetString(section, kPilotDisplayNameKey, displayName) &&
               roster.iniSetString(section, kPilotFileNameKey, fileNameFor(id)) &&
               roster.iniSetInt(section, kPilotIdKey, id);
    });
}

/// Every other section moves up, with or without an id: a gap in the numbers would hide all the pilots behind it.
bool removeSections(iniFileClass& roster, const std::vector<int>& numbers)
{
    int kept = 0;
    for (int number = 1, count = mnuCountPilots(roster); number <= count; ++number) {
        const IniText section = mnuGetPilotSectionName(number);
        if (std::ranges::count(numbers, number) > 0)
            roster.iniDeleteSection(section);
        else if (++kept != number && !roster.iniRenameSection(mnuGetPilotSectionName(kept), section))
            return false;
    }
    return true;
}

int firstPilotId(iniFileClass& roster)
{
    for (int number = 1, count = mnuCountPilots(roster); number <= count; ++number) {
        if (const int id = mnuGetSectionPilotId(roster, number); id != kNoPilot)
            return id;
    }
    return kNoPilot;
}

/// False when that leaves the player without a pilot to fly as.
bool deletePilot(iniFileClass& roster, int id)
{
    const int number = id == kNoPilot ? kNoPilotSection : mnuFindPilotSection(roster, id);
    const PathBuffer path = number == kNoPilotSection ? PathBuffer{} : mnuGetSectionPilotFile(roster, number);
    if (!mnuIsFilePresent(path))
        return false;

    // The file goes last, since only that cannot be taken back.
    const bool removed = changeRoster(
        roster, [&] { return removeSections(roster, {number}) && mnuSetCurrentPilotId(roster, firstPilotId(roster)); });
    if (removed && !isNamedInRoster(roster, path))
        pathDeleteFile(path);
    return firstPilotId(roster) != kNoPilot;
}

bool isPilotFile(const wchar_t* path)
{
    ManagedFile file{path};
    // A backup program or a virus scanner may have it for a moment, which must not cost the pilot a place.
    if (!file)
        return mnuIsFilePresent(path);
    int32_t version = 0;
    return file.read(std::as_writable_bytes(std::span{&version, 1})) == sizeof version && version == kPilotFileVersion;
}

/// False when no pilot is left.
bool validate(iniFileClass& roster)
{
    const int count = mnuCountPilots(roster);
    std::vector<int> invalid;
    changeRoster(roster, [&] {
        for (int number = 1; number <= count; ++number) {
            const IniText section = mnuGetPilotSectionName(number);
            if (!isPilotFile(mnuGetSectionPilotFile(roster, number)))
                invalid.push_back(number);
            else if (!roster.iniHasKey(section, kPilotIdKey))
                roster.iniSetInt(section, kPilotIdKey, mnuGetNextPilotId(roster));
        }
        return removeSections(roster, invalid);
    });
    return std::ssize(invalid) < count;
}

} // namespace

bool mnuCreatePilot(const wchar_t* lastName, const wchar_t* firstName, const wchar_t* callsign)
{
    if (const BorrowedRoster roster; !roster || !addCurrentPilot(*roster, mnuComposePilotName(lastName, firstName)))
        return false;

    PilotFile image;
    strCopy(image.header.firstName, firstName);
    strCopy(image.header.lastName, lastName);
    strCopy(image.header.callsign, callsign);
    strCopy(image.header.service, pilotOption(L"Service").view());
    return mnuWritePilotFile(image);
}

bool mnuCreateDefaultPilot()
{
    const IniText lastName = pilotOption(L"LastName");
    const IniText firstName = pilotOption(L"FirstName");
    return mnuCreatePilot(lastName, firstName, pilotOption(L"Callsign"));
}

void mnuDeleteCurrentPilot()
{
    const int id = mnuGetCurrentPilotId();
    if (const BorrowedRoster roster; !roster || deletePilot(*roster, id))
        return;
    mnuCreateDefaultPilot();
}

void mnuValidatePilotRoster()
{
    if (const BorrowedRoster roster; !roster || validate(*roster))
        return;
    mnuCreateDefaultPilot();
}
