#pragma once

#include "core/platform/byte_reader.h"
#include "core/platform/replacement_file.h"
#include "engine/pilot_file.h"

#include <array>
#include <string>
#include <vector>

// The pilot file's format. The engine gives the records their meaning; the menus only carry them over.

struct PilotValueRecord
{
    std::wstring text;
    int32_t valueA = 0;
    int16_t valueB = 0;
    int16_t valueC = 0;
    int32_t valueD = 0;

    bool operator==(const PilotValueRecord&) const = default;
};

using PilotTextRecord = std::array<std::wstring, 11>;

/// A pilot file in memory. The counts that are written are those of the arrays, whatever the header says.
struct PilotFile
{
    PilotFileHeader header{};
    std::vector<PilotValueRecord> valueRecords{};
    std::vector<PilotTextRecord> textRecords{};
    /// False once the image may lack records that its file holds: saving it then would cost the pilot a career.
    bool hasAllRecords = true;
};

// A reader refuses a record that is cut short or has a text whose length is out of range. A writer cuts each text to
// what the reader accepts.
bool mnuReadValueRecord(ByteReader& in, PilotValueRecord& record);
bool mnuReadTextRecord(ByteReader& in, PilotTextRecord& record);
void mnuWriteValueRecord(ReplacementFile& out, const PilotValueRecord& record);
void mnuWriteTextRecord(ReplacementFile& out, const PilotTextRecord& record);

/// The image then no longer has all records, and is not saved again.
void mnuFreePilotRecords(PilotFile& image);

/// Reads the header of any version, as far as the file goes, and drops the records. False unless the header was whole;
/// a file that does not open leaves it as it was.
bool mnuLoadPilotHeader(const wchar_t* path, PilotFile& image);

/// False when the image lacks something that the file may hold, so that saving it would lose that: one refused record
/// drops them all, a count that is out of range reads as 0, and a file of another version has only its header read.
bool mnuLoadPilotImage(const wchar_t* path, PilotFile& image);

/// On failure, which more records than a file can hold is too, an earlier file stays as it was. An image that lacks
/// records is refused.
bool mnuSavePilotImage(const wchar_t* path, const PilotFile& image);
