#pragma once

#include "plugins/campaign/menu/string_table.h"
#include "plugins/campaign/pilots/pilot_image.h"

// The current pilot's file. When no section of the roster is the current pilot's, the first pilot's file is read and
// none is written.

/// As `mnuLoadPilotHeader`.
bool mnuReadPilotHeader(PilotFile& image);
/// As `mnuLoadPilotImage`; after false the image cannot be written back.
bool mnuReadPilotFile(PilotFile& image);
/// Also gives the pilot's section the names in the header, and frees the image's records. False when the file was not
/// written; an earlier one then stays as it was, and an image that lacks records changes nothing at all.
bool mnuWritePilotFile(PilotFile& image);

/// What screens show of a pilot.
struct PilotSummary
{
    /// Zeros and empty names when the file does not open.
    static PilotSummary ofCurrentPilot();

    /// The header's value A is at 0, and B to E are at 2 to 5.
    std::array<int16_t, 16> values{};
    FixedText<kRecordNameLength> service;
    FixedText<kRecordNameLength> lastName;
    FixedText<kRecordNameLength> firstName;
};

/// Returns the header's value A.
int mnuGetCurrentPilotNames(TextBuffer firstName, TextBuffer lastName);

/// Both names as the player's language joins them.
MenuText mnuComposePilotName(const wchar_t* lastName, const wchar_t* firstName);
