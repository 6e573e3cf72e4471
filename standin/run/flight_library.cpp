/*
 * Supplies a flight phase that follows a script: `fltRun` reads which plug-ins and aircraft folder
 * to use from the configuration, flies one sortie with them and turns its result into the phase
 * that comes next.
 */
#include "standin/run/library.h"
#include "standin/run/sortie/sortie.h"
#include "standin/world/environment.h"
#include "standin/world/messages.h"
#include "standin/world/world.h"

#include <filesystem>

namespace standin {

namespace {

class ScriptedFlight : public FlightEngine
{
public:
    ScriptedFlight(World& world, MessageSystem& messages) : m_World{world}, m_Messages{messages}
    {
        versionCheck = scriptedVersionCheck(kCode);
    }

    PhaseResult fltRun(const wchar_t* configurationPath) override
    {
        FlightEngine::fltRun(configurationPath);
        const bool menuFollows = shielded(false, [&] {
            const auto engine = intAcquire<Engine>();
            iniFileClass configuration{configurationPath};
            // Without a registered Engine nothing is flown, and the phase answers Quit.
            return engine && fly(*engine, configuration);
        });
        return menuFollows ? PhaseResult::NextPhase : PhaseResult::Quit;
    }

private:
    bool fly(Engine& engine, iniFileClass& configuration)
    {
        // Counted before the sortie, so one that is broken off counts too. The menu reads this to
        // tell whether it still has a flight to start.
        ++engine.flightsFlown;
        const auto text = [&](const wchar_t* key) {
            return std::wstring{configuration.iniGetString(L"Flight", key).view()};
        };
        aircraftFolder = std::filesystem::path{g_Binding.shell->appGetProgramDirectory()} / text(L"AircraftFolder");
        return flySortie(engine, m_World, m_Messages, {text(L"AvionicsDLL"), text(L"MissileDLL"), aircraftFolder});
    }

    World& m_World;
    MessageSystem& m_Messages;
};

struct FlightPhase
{
    explicit FlightPhase(HMODULE module)
        : environment{module}, world{module}, messages{module}, flight{module, world, messages}
    {}

    // Built in this order and destroyed in reverse, so the flight goes before the world and the
    // messages it refers to.
    Registered<Environment> environment;
    Registered<World> world;
    Registered<MessageSystem> messages;
    Registered<ScriptedFlight> flight;
};

} // namespace

} // namespace standin

STANDIN_LIBRARY(standin::FlightPhase)
