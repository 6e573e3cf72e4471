#pragma once

#include "core/text/paths.h"
#include "engine/campaign_engine.h"
#include "engine/mission.h"
#include "engine/object_records.h"
#include "plugins/campaign/lists/rows.h"

// A type's texture sets are the sections [TextureSet001] and on of its data file. Their indexes count from 0.

/// In place of a service id: the set's nation is a name that stands for no one service.
inline constexpr int kGenericService = -2;

inline constexpr wchar_t kTextureSetDirectoryKey[] = L"Directory";
inline constexpr wchar_t kTextureSetSquadronKey[] = L"Squadron";

/// Whose markings a texture set carries.
struct TextureSetOwner
{
    int serviceId = kNoService;
    int squadron = kNoSquadron;
};

/// A key of the set's section; empty when the type has no data file.
MenuText mnuGetTextureSetText(iniFileClass* typeData, int textureSet, const wchar_t* key);
/// The path of a file in the set's folder, which is the aircraft's own when the set names none.
PathBuffer mnuGetTextureSetFile(const AircraftRecord& aircraft, int textureSet, const wchar_t* name);

/// In natural order. A set without a name is left out.
void mnuFillTextureSetList(mnuIListControlClass& control, RowIds& ids, int aircraftIndex);
/// The same for the sets of one service.
void mnuFillNationTextureSets(mnuIListControlClass& control, RowIds& ids, int aircraftIndex, int serviceId);
/// Only a set of one particular service can have a squadron.
TextureSetOwner mnuGetTextureSetOwner(int aircraftIndex, int textureSet);

/// A row for each set, in section order; the none row when there are no sets.
void mnuFillGroundTextureSetList(mnuIListControlClass& control, int groundTypeIndex);
/// An id, `kNoService` or `kGenericService`.
int mnuGetGroundTextureSetService(int groundTypeIndex, int textureSet);

// A set's board numbers are the lines of its "numbers.lst", counted from 0.

/// Adds the row of that board number, or the none row.
void mnuGetBoardNumber(mnuIListControlClass& control, int aircraftIndex, int textureSet, int number);
/// The none row, then the board numbers `first` to `last`. A set that lists none has the plain numbers 0 to 99.
void mnuFillBoardNumbers(mnuIListControlClass& control, int aircraftIndex, int textureSet, int first, int last);
