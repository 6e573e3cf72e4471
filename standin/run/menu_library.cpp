#include "standin/menu/display_manager.h"
#include "standin/menu/menu_system.h"
#include "standin/run/library.h"
#include "standin/run/sketch.h"

namespace standin {

namespace {

constexpr wchar_t kTexts[] = L"MenuText.str";

/// Shows its start-up screen for a moment. It then starts the one flight of the run, or quits when that is flown.
class ScriptedMenu : public MenuSystem
{
public:
    ScriptedMenu() { versionCheck = scriptedVersionCheck(kCode); }

    PhaseResult mnuRun(const wchar_t* configurationPath, const wchar_t* startupScreen, int options) override
    {
        MenuSystem::mnuRun(configurationPath, startupScreen, options);
        const bool flightFollows = shielded(false, [&] {
            const auto engine = intAcquire<Engine>();
            iniFileClass configuration{configurationPath};
            return engine && showScreen(*engine, configuration, startupScreen) && engine->flightsFlown == 0;
        });
        return flightFollows ? PhaseResult::NextPhase : PhaseResult::Quit;
    }

private:
    bool showScreen(Engine& engine, iniFileClass& configuration, const wchar_t* name)
    {
        screenWidth = engine.graphics.frame().width;
        screenHeight = engine.graphics.frame().height;

        const Caption title{engine, kTexts, L"Title", 84};
        const Caption heading{engine, kTexts, name, 40};
        const Caption hint{engine, kTexts, L"Hint", 22};
        const auto draw = [&] {
            drawBand(engine.graphics, {1, 1, {0.04f, 0.08f, 0.16f, 1}}, {-1, -1, {0.17f, 0.24f, 0.44f, 1}});
            title.draw(0.3f, {0.96f, 0.97f, 0.98f, 1});
            heading.draw(0.05f, {0.97f, 0.77f, 0.42f, 1});
            hint.draw(-0.85f, {0.7f, 0.75f, 0.85f, 1});
        };
        return engine.director.play({.draw = draw}, configuration.iniGetFloat(name, L"Seconds"), name);
    }
};

struct MenuPhase
{
    explicit MenuPhase(HMODULE module) : display{module}, menu{module} {}

    Registered<DisplayManager> display;
    Registered<ScriptedMenu> menu;
};

} // namespace

} // namespace standin

STANDIN_LIBRARY(standin::MenuPhase)
