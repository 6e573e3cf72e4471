/*
 * Fills the campaign engine, the mission, the aircraft list and the text manager with a small
 * sample world, and lays out an empty set-up screen for it. Services go in before the aircraft,
 * because the texture sets in each aircraft's data file are matched to service ids. On destruction
 * the texts and aircraft types are taken out again, while campaigns and services stay.
 */
#include "standin/menu/campaign_world.h"

#include <windows.h>

namespace standin {

namespace {

// The menu system keeps this table loaded for all its screens.
constexpr wchar_t kMenuTextTable[] = L"MenuText.str";

struct SampleAircraft
{
    const wchar_t* typeName; ///< also of its folder and its data file
    const wchar_t* displayName;
    const wchar_t* service;
    bool flyable;
};

constexpr SampleAircraft kAircraftTypes[] = {
    {L"Skerry", L"KV-16 Skerry", L"Drevny", true},
    {L"Harrow", L"KV-4 Harrow", L"Aldmere", true},
    {L"Dunlin", L"DT-9 Dunlin", L"Aldmere", false},
};

void addServices(Mission& mission)
{
    // A service's id is its position here plus one, so `successorId` 3 is CorvaneRepublic.
    // Inserting or reordering services means adjusting that number.
    mission.services = {
        {.name = L"Aldmere", .displayName = L"Aldmere Fleet Air Arm"},
        {.name = L"CorvaneRoyal", .displayName = L"Royal Corvane Air Force", .lastYear = 1974, .successorId = 3},
        {.name = L"CorvaneRepublic", .displayName = L"Corvane Republic Air Force", .firstYear = 1975},
        {.name = L"Drevny", .displayName = L"Drevny Air Guard"},
        {.name = L"FreeCompanies", .displayName = L"Free Companies"},
    };
    mission.extraServiceCount = 1;
    mission.genericServices = {L"Generic"};
}

/// The default of a service, and of the one that succeeds it, is the first set that names it.
void setDefaultTextureSets(Mission& mission, int aircraftIndex, iniFileClass& data)
{
    // Sections count from 1 and sets from 0, so section TextureSet001 is set 0.
    for (int set = 0, count = data.iniCountSections(L"TextureSet%03d"); set < count; ++set) {
        int id = mission.msnGetServiceId(data.iniGetString(iniName(L"TextureSet%03d", set + 1), L"Nation"));
        // Follows the successors until `kNoService`, so they must not form a ring. `try_emplace`
        // keeps the earlier entry: if set 0 names service 2 and set 1 names its successor 3, both
        // services keep set 0.
        for (; id != kNoService; id = mission.services.at(id - 1).successorId)
            mission.defaultTextureSets.try_emplace({aircraftIndex, id}, set);
    }
}

} // namespace

// The kind given to an id matters, since `mnuGetControl` gives null when asked for another kind.
// `code` stays null, and until it is set the player's actions reach no handler.
MenuScreen campaign_screen::layOut()
{
    MenuScreen screen;
    for (const int id : {kBackButtonId, kOptions, kStart})
        screen.add<Button>(id);
    for (const int id : {kUnitName, kFunds})
        screen.add<Edit>(id);
    for (const int id :
         {kCampaign, kForce, kAircraft, kService, kSquadron, kTextureSet, kDifficulty, kWeaponSupply, kMercenary})
        screen.add<List>(id);
    return screen;
}

CampaignWorld::CampaignWorld(const std::filesystem::path& sampleFolder, CampaignEngine& campaigns, Mission& mission,
                             AircraftList& aircraft, TextManager& texts)
    : m_Folder{sampleFolder}, m_Aircraft{aircraft}, m_Texts{texts}
{
    // The three differ in what a selection brings: a data file with default force 0, a data file
    // with force 1, and no data file at all.
    campaigns.campaigns = {
        {L"Winter Passage", {1968, 11, 3}, m_Folder / L"Campaigns" / L"WinterPassage.ini"},
        {L"Ember Coast", {1981, 6, 21}, m_Folder / L"Campaigns" / L"EmberCoast.ini", 1},
        {L"Quiet Frontier", {1972, 3, 9}},
    };
    addServices(mission);
    addAircraft(mission);
    m_Texts.folder = m_Folder / L"Menu";
    m_Texts.txtLoadTable(kMenuTextTable);
}

CampaignWorld::~CampaignWorld()
{
    m_Texts.txtUnloadTable(kMenuTextTable);
    m_Texts.folder.clear();
    // The records point into `m_AircraftData`, which is destroyed after this body, so the types
    // have to go first.
    m_Aircraft.types.clear();
}

void CampaignWorld::installSquadrons(const std::filesystem::path& pilotDataFolder) const
{
    const wchar_t* name = L"SquadronList.ini";
    // TRUE makes the copy fail when the target exists, which is how a list already there is kept.
    CopyFileW((m_Folder / L"Campaigns" / name).c_str(), (pilotDataFolder / name).c_str(), TRUE);
}

void CampaignWorld::addAircraft(Mission& mission)
{
    for (const SampleAircraft& sample : kAircraftTypes) {
        const std::filesystem::path folder = m_Folder / L"Objects" / L"Aircraft" / sample.typeName;
        AircraftType& type = m_Aircraft.add(sample.typeName, sample.displayName);
        type.flyable = sample.flyable;
        strCopy(type.record.folder, folder.c_str());
        strCopy(type.record.serviceName, sample.service);
        // A deque does not move its elements when it grows at the end, so the pointers in earlier
        // records stay valid.
        type.record.ini = &m_AircraftData.emplace_back((folder / sample.typeName).c_str());
        // The type just added is the last one, so its index is the count less one.
        setDefaultTextureSets(mission, m_Aircraft.objGetCount() - 1, *type.record.ini);
    }
}

} // namespace standin
