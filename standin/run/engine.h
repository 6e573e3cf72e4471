#pragma once

#include "standin/menu/campaign_engine.h"
#include "standin/menu/mission_manager.h"
#include "standin/registered.h"
#include "standin/run/director.h"
#include "standin/small_modules.h"
#include "standin/world/object_manager.h"
#include "standin/world/sounds.h"
#include "standin/world/terrain.h"
#include "standin/world/texts.h"

namespace standin {

/// The stand-ins that last for the whole run. The phase libraries get this as an interface of its own, to script what
/// the engine's interfaces cannot; all three are built together and share one heap. A phase takes back whatever it has
/// put here that has code in its library, such as a function or an object with virtual operations.
struct Engine
{
    using Interface = Engine;
    static constexpr const wchar_t* kCode = L"STN";

    explicit Engine(HMODULE owner) : module{owner} {}

    HMODULE module;
    Registered<InputManager> input{module};
    Registered<SoundManager> sounds{module};
    Registered<TextManager> texts{module};
    Registered<ControlMap> controls{module};
    Registered<ObjectManager> objects{module};
    Registered<SoftwareGraphics> graphics{module};
    Registered<Terrain> terrain{module};
    Registered<Mission> mission{module};
    Registered<MissionManager> missionManager{module};
    Registered<CampaignEngine> campaigns{module, mission};
    Registered<NetworkLayer> network{module};

    Director director{graphics};
    int flightsFlown = 0;
};

/// The answer of the phase engine that is registered under `code`.
inline VersionCheck scriptedVersionCheck(const wchar_t* code)
{
    return setting(kRefusingSetting).view() == code ? VersionCheck::Refused : VersionCheck::Accepted;
}

} // namespace standin
