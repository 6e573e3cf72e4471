#pragma once

#include "engine/layout.h"

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kPilotFileVersion = 4;
inline constexpr int32_t kMaxPilotValueRecords = 128;
inline constexpr int32_t kMaxPilotTextRecords = 16384;

/// The start of a pilot file; its value records and then its text records follow. The engine keeps the pilot's career
/// in the lettered values and the reserved bytes, so whoever rewrites a file carries them over.
struct PilotFileHeader
{
    int32_t version;
    std::byte reserved4[2];
    int16_t valueA;
    std::byte reserved8[136];
    wchar_t callsign[kRecordNameLength];
    wchar_t service[kRecordNameLength];
    wchar_t lastName[kRecordNameLength];
    wchar_t firstName[kRecordNameLength];
    std::byte reserved656[4];
    int16_t valueB;
    std::byte reserved662[6];
    int16_t valueC;
    std::byte reserved670[4];
    int16_t valueD;
    int16_t valueE;
    std::byte reserved678[290];
    int32_t valueRecordCount;
    int32_t textRecordCount;
    int32_t recordState[2]; ///< cleared with the counts when the records are dropped
    int32_t zeros[2];       ///< always written as 0
};
ENGINE_OFFSET(PilotFileHeader, valueA, 6);
ENGINE_OFFSET(PilotFileHeader, callsign, 144);
ENGINE_OFFSET(PilotFileHeader, service, 272);
ENGINE_OFFSET(PilotFileHeader, lastName, 400);
ENGINE_OFFSET(PilotFileHeader, firstName, 528);
ENGINE_OFFSET(PilotFileHeader, valueB, 660);
ENGINE_OFFSET(PilotFileHeader, valueC, 668);
ENGINE_OFFSET(PilotFileHeader, valueD, 674);
ENGINE_OFFSET(PilotFileHeader, valueE, 676);
ENGINE_OFFSET(PilotFileHeader, valueRecordCount, 968);
ENGINE_OFFSET(PilotFileHeader, textRecordCount, 972);
ENGINE_OFFSET(PilotFileHeader, recordState, 976);
ENGINE_OFFSET(PilotFileHeader, zeros, 984);
static_assert(sizeof(PilotFileHeader) == 992);
