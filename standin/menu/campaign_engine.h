#pragma once

#include "core/ini/ini_file.h"
#include "engine/campaign_engine.h"
#include "standin/world/mission.h"

namespace standin {

struct Campaign
{
    std::wstring name;
    CalendarDate startDate;
    std::wstring dataFile{}; ///< empty for a campaign without data
    int defaultForce = 0;
};

/// Saves nothing, and keeps what it was told. An unknown name leaves no campaign selected.
class CampaignEngine : public cpeICampaignEngineClass
{
public:
    using Interface = cpeICampaignEngineClass;

    std::vector<Campaign> campaigns;
    /// Every name that was asked for, known or not.
    std::vector<std::wstring> selections;
    std::vector<CampaignStartSettings> applied;
    /// The file name of each save.
    std::vector<std::wstring> saves;

    /// The mission takes the start date of the selected campaign.
    explicit CampaignEngine(Mission& mission) : m_Mission{mission} {}

    int cpeGetCampaignCount() override { return static_cast<int>(campaigns.size()); }
    void cpeGetCampaignNames(strListBuffer* names) override;
    void cpeSelectCampaign(const wchar_t* name) override;
    iniFileClass* cpeGetCampaignData() override { return m_Data.get(); }
    /// Sets the force alone.
    void cpeInitSettings(int force, int unit, CampaignStartSettings* settings) override;
    void cpeApplySettings(const CampaignStartSettings& settings) override;
    void cpeSetSavePath(const wchar_t* fileName) override { m_SaveName = fileName; }
    int cpeSaveCampaign() override;

private:
    Mission& m_Mission;
    int m_DefaultForce = 0;
    std::unique_ptr<iniFileClass> m_Data;
    PathBuffer m_SaveName;
};

} // namespace standin
