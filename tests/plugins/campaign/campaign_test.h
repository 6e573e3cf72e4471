#pragma once

#include "core/services/options_interface.h"
#include "standin/menu/campaign_world.h"
#include "tests/support/engine_test.h"

using Texts = std::vector<std::wstring>;

/// A test in the sample campaign world, whose files it may change: they are copied to the scratch folder.
class CampaignTest : public EngineTest
{
protected:
    CampaignTest() { m_CampaignWorld.installSquadrons(L"PilotData"); }

    /// Gives the options service a file with these bytes.
    static void useOptions(std::string_view bytes)
    {
        const std::filesystem::path path = std::filesystem::absolute(L"Options.ini");
        writeFile(path, bytes);
        intAcquire<optIOptionsClass>()->optOpenFile(path.c_str());
    }

private:
    std::filesystem::path copySamples() const
    {
        for (const wchar_t* folder : {L"Campaigns", L"Menu", L"Objects"})
            copy(std::filesystem::path{SAMPLE_FOLDER} / folder, folder, std::filesystem::copy_options::recursive);
        return m_Scratch.path();
    }

    standin::CampaignWorld m_CampaignWorld{copySamples(), m_Campaigns, m_Mission, m_Objects.aircraftTypes, m_Texts};
};
