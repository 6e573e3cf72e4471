#pragma once

#include "standin/menu/campaign_engine.h"
#include "standin/menu/menu_system.h"
#include "standin/world/texts.h"
#include "standin/world/type_lists.h"

#include <filesystem>

namespace standin {

/// The controls of the campaign set-up screen, besides the back button.
namespace campaign_screen {

inline constexpr int kCampaign = 2;
inline constexpr int kForce = 3;
inline constexpr int kAircraft = 4;
inline constexpr int kService = 5;
inline constexpr int kSquadron = 6;
inline constexpr int kUnitName = 7;
inline constexpr int kTextureSet = 8;
inline constexpr int kDifficulty = 9;
inline constexpr int kWeaponSupply = 10;
inline constexpr int kMercenary = 11;
inline constexpr int kFunds = 12;
inline constexpr int kOptions = 13;
inline constexpr int kStart = 14;

/// A screen with all of them, empty.
MenuScreen layOut();

} // namespace campaign_screen

/// The sample campaigns, services, aircraft types and texts. It fills stand-ins that have none of these yet, and must
/// go before they do.
class CampaignWorld
{
public:
    /// `sampleFolder` is laid out like standin/sample.
    CampaignWorld(const std::filesystem::path& sampleFolder, CampaignEngine& campaigns, Mission& mission,
                  AircraftList& aircraft, TextManager& texts);
    ~CampaignWorld();
    CampaignWorld(const CampaignWorld&) = delete;
    CampaignWorld& operator=(const CampaignWorld&) = delete;

    /// Copies the squadron list to where the screen reads it, unless there is one.
    void installSquadrons(const std::filesystem::path& pilotDataFolder) const;

private:
    void addAircraft(Mission& mission);

    std::filesystem::path m_Folder;
    AircraftList& m_Aircraft;
    TextManager& m_Texts;
    std::deque<iniFileClass> m_AircraftData;
};

} // namespace standin
