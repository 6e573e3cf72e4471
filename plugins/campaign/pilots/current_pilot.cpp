/*
 * Reads and writes the current pilot's file and prepares the pilot's names for display. The roster
 * tells which file that is, and it is borrowed anew for each access. Reading goes through
 * pathToRead to the pilot image functions; writing also updates the display name in the roster, so
 * that the two agree.
 */
#include "plugins/campaign/pilots/current_pilot.h"

#include "plugins/campaign/pilots/roster.h"

namespace {

PathBuffer pathToRead()
{
    const BorrowedRoster roster;
    // The found flag is not looked at here, unlike in writeCurrentPilot, so reading goes on with
    // whatever number is given. Without a roster the path is empty.
    return roster ? mnuGetSectionPilotFile(*roster, mnuFindCurrentPilot(*roster).number) : PathBuffer{};
}

bool writeCurrentPilot(iniFileClass& roster, const PilotFile& image)
{
    const CurrentPilotSection section = mnuFindCurrentPilot(roster);
    // Both conditions are checked before the file or the roster is touched.
    if (!section.found || !image.hasAllRecords)
        return false;
    // The result is kept for the return, since the roster is updated and written either way.
    const bool written = mnuSavePilotImage(mnuGetSectionPilotFile(roster, section.number), image);

    // The caller may have filled a name to its last character.
    using Name = FixedText<kRecordNameLength>;
    roster.iniSetString(mnuGetPilotSectionName(section.number), kPilotDisplayNameKey,
                        mnuComposePilotName(Name{image.header.lastName}, Name{image.header.firstName}));
    roster.iniWrite();
    return written;
}

} // namespace

bool mnuReadPilotHeader(PilotFile& image)
{
    return mnuLoadPilotHeader(pathToRead(), image);
}

bool mnuReadPilotFile(PilotFile& image)
{
    return mnuLoadPilotImage(pathToRead(), image);
}

bool mnuWritePilotFile(PilotFile& image)
{
    const BorrowedRoster roster;
    // The roster is tested first because it may be empty and must not be dereferenced then.
    const bool written = roster && writeCurrentPilot(*roster, image);
    // Runs on every path, even after a failure, so the image must be read again before another
    // write.
    mnuFreePilotRecords(image);
    return written;
}

PilotSummary PilotSummary::ofCurrentPilot()
{
    PilotFile image;
    // The result can be ignored, because a file that does not open leaves zeros and empty names in
    // the header.
    mnuReadPilotHeader(image);
    const PilotFileHeader& header = image.header;

    PilotSummary summary;
    // The 0 fills place 1, which has no header value; places 6 to 15 are not listed and become
    // zero too.
    summary.values = {header.valueA, 0, header.valueB, header.valueC, header.valueD, header.valueE};
    summary.service = header.service;
    summary.lastName = header.lastName;
    summary.firstName = header.firstName;
    return summary;
}

int mnuGetCurrentPilotNames(TextBuffer firstName, TextBuffer lastName)
{
    PilotFile image;
    mnuReadPilotHeader(image);
    strCopy(firstName, image.header.firstName);
    strCopy(lastName, image.header.lastName);
    return image.header.valueA;
}

MenuText mnuComposePilotName(const wchar_t* lastName, const wchar_t* firstName)
{
    MenuText name;
    // Without the text manager the name stays empty.
    if (const auto texts = intAcquire<txtITextManagerClass>())
        texts->txtComposePilotName(lastName, firstName, name.data(), name.capacity());
    return name;
}
