#include "standin/run/library.h"
#include "standin/run/sketch.h"
#include "standin/world/environment.h"
#include "standin/world/messages.h"
#include "standin/world/world.h"

#include <cmath>

namespace standin {

namespace {

constexpr wchar_t kTexts[] = L"FlightText.str";

/// `rise` is the horizon's height at the right edge of the screen.
void drawSkyAndSea(Graphics& graphics, float rise)
{
    // Far enough from the horizon to fill the corners.
    constexpr float kReach = 1.5f;
    const auto edge = [&](float height, const ColorRGBA& color) {
        return BandEdge{height - rise, height + rise, color};
    };
    drawBand(graphics, edge(kReach, {0.1f, 0.25f, 0.6f, 1}), edge(0, {0.72f, 0.84f, 0.95f, 1}));
    drawBand(graphics, edge(0, {0.2f, 0.38f, 0.52f, 1}), edge(-kReach, {0.02f, 0.1f, 0.2f, 1}));
}

/// Rocks its wings over the sea for a moment.
class ScriptedFlight : public FlightEngine
{
public:
    ScriptedFlight() { versionCheck = scriptedVersionCheck(kCode); }

    PhaseResult fltRun(const wchar_t* configurationPath) override
    {
        FlightEngine::fltRun(configurationPath);
        const bool menuFollows = shielded(false, [&] {
            const auto engine = intAcquire<Engine>();
            iniFileClass configuration{configurationPath};
            return engine && fly(*engine, configuration);
        });
        return menuFollows ? PhaseResult::NextPhase : PhaseResult::Quit;
    }

private:
    static bool fly(Engine& engine, iniFileClass& configuration)
    {
        ++engine.flightsFlown;
        const Caption title{engine, kTexts, L"Title", 40};
        float time = 0;
        const Scene cruise{
            .update = [&](float step) { time += step; },
            .draw =
                [&] {
                    drawSkyAndSea(engine.graphics, 0.25f * std::sin(1.5f * time));
                    title.draw(0.8f, {1, 1, 1, 1});
                },
        };
        return engine.director.play(cruise, configuration.iniGetFloat(L"Flight", L"Seconds"), L"Flight");
    }
};

struct FlightPhase
{
    explicit FlightPhase(HMODULE module) : environment{module}, world{module}, messages{module}, flight{module} {}

    Registered<Environment> environment;
    Registered<World> world;
    Registered<MessageSystem> messages;
    Registered<ScriptedFlight> flight;
};

} // namespace

} // namespace standin

STANDIN_LIBRARY(standin::FlightPhase)
