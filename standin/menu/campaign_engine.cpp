/*
 * Answers campaign calls from the list in `campaigns` and records what it is told. Selecting a
 * campaign sets the state that later calls read: the default force, the data file and the
 * mission's start date. Applying settings and saving add to the records and the journal.
 */
#include "standin/menu/campaign_engine.h"

#include "core/platform/shielded.h"
#include "standin/journal.h"
#include "standin/names.h"

namespace standin {

void CampaignEngine::cpeGetCampaignNames(strListBuffer* names)
{
    for (const Campaign& campaign : campaigns)
        names->strListAppend(campaign.name.c_str());
}

void CampaignEngine::cpeSelectCampaign(const wchar_t* name)
{
    const Campaign* campaign = itemAt(campaigns, indexOfName(campaigns, name, &Campaign::name));
    m_DefaultForce = campaign ? campaign->defaultForce : 0;
    // Dropped before the new file is read, so a load that fails leaves null and not the previous
    // campaign's data. Pointers from `cpeGetCampaignData` end here.
    m_Data.reset();
    // An unknown name leaves the mission's date as it was, while the default force falls to 0.
    if (campaign)
        m_Mission.startDate = campaign->startDate;
    shielded([&] {
        // Comes before the load, so the name is on record even if the file cannot be read.
        selections.emplace_back(strView(name));
        if (campaign && !campaign->dataFile.empty())
            m_Data = std::make_unique<iniFileClass>(campaign->dataFile.c_str());
    });
}

void CampaignEngine::cpeInitSettings(int force, int, CampaignStartSettings* settings)
{
    // With a campaign selected whose `defaultForce` is 1, `kDefaultCampaignForce` becomes 1; other
    // forces pass through unchanged.
    settings->force = force == kDefaultCampaignForce ? m_DefaultForce : force;
}

void CampaignEngine::cpeApplySettings(const CampaignStartSettings& settings)
{
    journal(L"cpeApplySettings %s|%s|%s|%s|%s|%s|%d-%02d-%02d|"
            L"difficulty %d length %d supplies %d %d custom %d force %d squadron %d service %d funds %d",
            settings.pilotName, settings.campaignName, settings.playerService, settings.playerUnit,
            settings.aircraftType, settings.textureSetFolder, settings.startDate.year, settings.startDate.month,
            settings.startDate.day, static_cast<int>(settings.difficulty), static_cast<int>(settings.length),
            static_cast<int>(settings.aircraftSupply), static_cast<int>(settings.weaponSupply), settings.customUnit,
            settings.force, settings.squadron, settings.serviceId, settings.mercenaryFunds);
    shielded([&] { applied.push_back(settings); });
}

int CampaignEngine::cpeSaveCampaign()
{
    journal(L"cpeSaveCampaign %s", m_SaveName.c_str());
    return shielded(0, [&] {
        saves.emplace_back(m_SaveName.view());
        return 1;
    });
}

} // namespace standin
