#include "standin/menu/campaign_engine.h"

#include "core/platform/shielded.h"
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
    m_Data.reset();
    if (campaign)
        m_Mission.startDate = campaign->startDate;
    shielded([&] {
        selections.emplace_back(strView(name));
        if (campaign && !campaign->dataFile.empty())
            m_Data = std::make_unique<iniFileClass>(campaign->dataFile.c_str());
    });
}

void CampaignEngine::cpeInitSettings(int force, int, CampaignStartSettings* settings)
{
    settings->force = force == kDefaultCampaignForce ? m_DefaultForce : force;
}

void CampaignEngine::cpeApplySettings(const CampaignStartSettings& settings)
{
    shielded([&] { applied.push_back(settings); });
}

int CampaignEngine::cpeSaveCampaign()
{
    return shielded(0, [&] {
        saves.emplace_back(m_SaveName.view());
        return 1;
    });
}

} // namespace standin
