#pragma once

#include "core/services/interface_manager.h"
#include "standin/graphics/recording_graphics.h"
#include "standin/menu/campaign_engine.h"
#include "standin/menu/display_manager.h"
#include "standin/menu/menu_system.h"
#include "standin/menu/mission_manager.h"
#include "standin/plugins.h"
#include "standin/registered.h"
#include "standin/small_modules.h"
#include "standin/world/environment.h"
#include "standin/world/messages.h"
#include "standin/world/object_manager.h"
#include "standin/world/sounds.h"
#include "standin/world/terrain.h"
#include "standin/world/texts.h"
#include "standin/world/world.h"
#include "tests/support/core_test.h"

/// A test with every stand-in registered; link `standin`. The pilot data folder is "PilotData" in the scratch folder.
///
/// The test fails when, after it and the members of a derived fixture have gone, a plug-in still holds anything of the
/// engine's or has misused the graphics engine.
class EngineTest : public CoreTest
{
protected:
    EngineTest()
    {
        const std::filesystem::path pilotData = m_Scratch.path() / L"PilotData";
        std::filesystem::create_directory(pilotData);
        m_MissionManager.pilotDataFolder = pilotData.c_str();
        m_MissionManager.pilotListFile = (pilotData / L"PilotList.ini").c_str();
        m_Flight.aircraftFolder = m_Scratch.path();
    }

    ~EngineTest() override
    {
        EXPECT_THAT(heldInterfaces(), testing::IsEmpty());
        EXPECT_THAT(m_Graphics.misuses, testing::IsEmpty());
        EXPECT_THAT(m_Graphics.heldTextures(), testing::IsEmpty());
        EXPECT_EQ(m_Graphics.renderTargets.size(), 0u);
        EXPECT_EQ(m_Display.texts.size(), 0u);
        EXPECT_THAT(m_Texts.loadCounts, testing::IsEmpty());
        EXPECT_EQ(m_MissionManager.rosterLoans, 0);
    }

    /// The codes of the engine interfaces that have been got and not released.
    static std::vector<std::wstring> heldInterfaces()
    {
        std::vector<std::wstring> held;
        for (const wchar_t* code : {L"ADD", L"CPE", L"CTL", L"DSP", L"ENV", L"FLT", L"GFX", L"INP", L"MMG", L"MNU",
                                    L"MSG", L"MSN", L"OBJ", L"SND", L"TER", L"TXT", L"WLD"}) {
            if (g_InterfaceManager.intGetReferenceCount(code) > 0)
                held.emplace_back(code);
        }
        return held;
    }

    standin::Registered<standin::AddonManager> m_Addons;
    standin::Registered<standin::InputManager> m_Input;
    standin::Registered<standin::ControlMap> m_ControlMap;
    standin::Registered<standin::TextManager> m_Texts;
    standin::Registered<standin::SoundManager> m_Sounds;
    standin::Registered<standin::RecordingGraphics> m_Graphics;
    standin::Registered<standin::ObjectManager> m_Objects;
    standin::Registered<standin::Terrain> m_Terrain;
    standin::Registered<standin::Mission> m_Mission;
    standin::Registered<standin::MissionManager> m_MissionManager;
    standin::Registered<standin::CampaignEngine> m_Campaigns{nullptr, m_Mission};
    standin::Registered<standin::DisplayManager> m_Display;
    standin::Registered<standin::MenuSystem> m_Menu;
    standin::Registered<standin::Environment> m_Environment;
    standin::Registered<standin::World> m_World;
    standin::Registered<standin::MessageSystem> m_Messages;
    standin::Registered<standin::FlightEngine> m_Flight;
};
