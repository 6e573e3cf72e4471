#pragma once

#include "engine/calendar_date.h"
#include "engine/layout.h"

#include <cstddef>
#include <cstdint>

class iniFileClass;
class strListBuffer;

enum class CampaignDifficulty : int32_t
{
    Easy = 0,
    Normal = 1,
    Hard = 2
};
enum class CampaignLength : int32_t
{
    Short = 0,
    Normal = 1,
    Long = 2
};
enum class CampaignSupply : int32_t
{
    Limited = 0,
    Normal = 1,
    Unlimited = 2
};

/// Squadron numbers count from 1.
inline constexpr int kNoSquadron = -1;

/// For `cpeInitSettings`: the campaign's own choice of force, and the first of its units.
inline constexpr int kDefaultCampaignForce = -1;
inline constexpr int kFirstCampaignUnit = 0;

inline constexpr int kAircraftTypeLength = 128;

/// The player's choices for a new campaign. The menu screen owns the record; the engine copies from and to it.
struct CampaignStartSettings
{
    wchar_t pilotName[kRecordTextLength];
    wchar_t campaignName[kRecordTextLength];
    wchar_t playerService[kRecordTextLength];
    wchar_t playerUnit[kRecordTextLength];
    wchar_t aircraftType[kAircraftTypeLength];
    std::byte reserved2336[528];
    CampaignDifficulty difficulty;
    CampaignLength length;         ///< the custom campaign screen always asks for `Normal`
    CampaignSupply aircraftSupply; ///< likewise
    CampaignSupply weaponSupply;
    CalendarDate startDate;
    std::byte reserved2892[4];
    int32_t customUnit; ///< 1 when the player put the unit together, and the fields below count
    wchar_t textureSetFolder[kRecordTextLength];
    int32_t force;    ///< 0 or 1
    int32_t squadron; ///< or `kNoSquadron`
    int32_t serviceId;
    int32_t mercenaryFunds; ///< 0 for a regular unit
};
ENGINE_OFFSET(CampaignStartSettings, campaignName, 520);
ENGINE_OFFSET(CampaignStartSettings, playerService, 1040);
ENGINE_OFFSET(CampaignStartSettings, playerUnit, 1560);
ENGINE_OFFSET(CampaignStartSettings, aircraftType, 2080);
ENGINE_OFFSET(CampaignStartSettings, difficulty, 2864);
ENGINE_OFFSET(CampaignStartSettings, length, 2868);
ENGINE_OFFSET(CampaignStartSettings, aircraftSupply, 2872);
ENGINE_OFFSET(CampaignStartSettings, weaponSupply, 2876);
ENGINE_OFFSET(CampaignStartSettings, startDate, 2880);
ENGINE_OFFSET(CampaignStartSettings, customUnit, 2896);
ENGINE_OFFSET(CampaignStartSettings, textureSetFolder, 2900);
ENGINE_OFFSET(CampaignStartSettings, force, 3420);
ENGINE_OFFSET(CampaignStartSettings, squadron, 3424);
ENGINE_OFFSET(CampaignStartSettings, serviceId, 3428);
ENGINE_OFFSET(CampaignStartSettings, mercenaryFunds, 3432);
static_assert(sizeof(CampaignStartSettings) == 3436);

class cpeICampaignEngineClass
{
public:
    static constexpr const wchar_t* kCode = L"CPE";

    virtual int cpeGetCampaignCount() = 0;

    /// Appends every name; the caller has reserved `kRecordTextLength` characters for each.
    virtual void cpeGetCampaignNames(strListBuffer* names) = 0;
    virtual void cpeSelectCampaign(const wchar_t* name) = 0;

    /// The selected campaign's data file, owned by the engine until the next selection; null when there is none.
    virtual iniFileClass* cpeGetCampaignData() = 0;

    /// Fills in the selected campaign's defaults. The names in the record come from the caller and may be replaced.
    virtual void cpeInitSettings(int force, int unit, CampaignStartSettings* settings) = 0;
    virtual void cpeApplySettings(const CampaignStartSettings& settings) = 0;

    /// A bare file name with its extension; the engine chooses the folder.
    virtual void cpeSetSavePath(const wchar_t* fileName) = 0;
    virtual int cpeSaveCampaign() = 0;

protected:
    ~cpeICampaignEngineClass() = default;
};
