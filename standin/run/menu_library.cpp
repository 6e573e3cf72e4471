/*
 * Plays the menu phase by a script on top of a real screen plug-in. `mnuRun` reads the
 * configuration, and `showScreen` prepares the campaign world, a pilot and the controls, opens the
 * plug-in and lets the director play the moments. As long as no flight has been flown, it goes on
 * to make the choices and click Start, and the answer to that click decides whether a flight
 * follows. In each frame the view paints the controls before the plug-in draws.
 */
#include "plugins/campaign/pilots/pilots.h"
#include "plugins/campaign/pilots/roster.h"
#include "standin/menu/campaign_world.h"
#include "standin/plugins.h"
#include "standin/run/campaign_view.h"
#include "standin/run/library.h"

namespace standin {

namespace {

using namespace campaign_screen;

constexpr wchar_t kScreenLibrary[] = L"Core\\Ardwinkel.DLL";

struct Choice
{
    int listId;
    const wchar_t* text;
};

// The paint scheme brings its service along, and the squadron gives the unit its name.
constexpr Choice kChoices[] = {
    {kCampaign, L"Winter Passage"}, {kDifficulty, L"Hard"},           {kWeaponSupply, L"Unlimited"},
    {kAircraft, L"KV-16 Skerry"},   {kTextureSet, L"Highland Green"}, {kSquadron, L"Queen's Own Wing"},
};

/// Every start-up screen is the campaign screen. Before the one flight of the run it sets a campaign up and starts it;
/// after that flight it shows what the screen has remembered, and quits.
class ScriptedMenu : public MenuSystem
{
public:
    explicit ScriptedMenu(const DisplayManager& display) : m_Display{display}
    {
        versionCheck = scriptedVersionCheck(kCode);
    }

    PhaseResult mnuRun(const wchar_t* configurationPath, const wchar_t* startupScreen, int options) override
    {
        MenuSystem::mnuRun(configurationPath, startupScreen, options);
        const bool flightFollows = shielded(false, [&] {
            m_Configuration.emplace(configurationPath);
            return m_Engine && showScreen(startupScreen);
        });
        return flightFollows ? PhaseResult::NextPhase : PhaseResult::Quit;
    }

    int mnuTextEntryPopup(const wchar_t* title, const wchar_t* proposal, wchar_t* answer, int size,
                          const wchar_t* information) override
    {
        shielded([&] {
            const Popup popup{title, proposal, information};
            const auto draw = [&] {
                drawScreen();
                m_View->drawPopup(popup);
            };
            // The scene has no update, so this loop does not step the plug-in while the popup is
            // up. The answer is queued before the base class is called below, and not at all when
            // the program is to quit.
            if (m_Engine->director.play({.draw = draw}, secondsFor(L"SavePopup"), L"SavePopup"))
                popupAnswers.push_back(PopupAnswer::acceptProposal());
        });
        return MenuSystem::mnuTextEntryPopup(title, proposal, answer, size, information);
    }

private:
    /// True when a campaign was started.
    bool showScreen(const wchar_t* name)
    {
        Engine& engine = *m_Engine;
        const std::filesystem::path installation = g_Binding.shell->appGetProgramDirectory();
        const CampaignWorld world{installation, engine.campaigns, engine.mission, engine.objects.aircraftTypes,
                                  engine.texts};
        world.installSquadrons(engine.missionManager.pilotDataFolder.c_str());
        // A pilot who is already current is kept.
        if (mnuGetCurrentPilotId() == kNoPilot)
            mnuCreatePilot(L"Voss", L"Ilka", L"Wren");

        screenWidth = engine.graphics.frame().width;
        screenHeight = engine.graphics.frame().height;
        screen = layOut();
        // The plug-in closes when this function returns, so `screen.code` is good for calls only
        // until then.
        const MenuCodePlugin plugin{installation / kScreenLibrary};
        screen.code = plugin.get();
        if (!plugin) {
            journal(L"cannot open %s", kScreenLibrary);
            return false;
        }

        // Replaces the view of an earlier showing, which is destroyed first.
        m_View.emplace(engine, screen, m_Display, name);
        journal(L"screen shows %s", m_View->summary().c_str());
        // Each part runs only if the one before it was true. After a flight the count is 1, so the
        // screen is shown for its seconds and the answer is false.
        return play(secondsFor(name), name) && engine.flightsFlown == 0 && makeChoices() && start();
    }

    bool makeChoices()
    {
        const float secondsEach = secondsFor(L"Choices");
        std::span<const Choice> left = kChoices;
        float untilNext = 0;
        // The wait starts at 0, so the first step already makes a choice. Adding to what is left
        // of the wait, instead of setting it anew, keeps the pace even, and the loop catches up
        // when choices are due faster than steps: at 0.01 seconds each, the first step of 1/30
        // makes four and the second the other two.
        const auto chooseWhenDue = [&](float step) {
            for (untilNext -= step; untilNext <= 0 && !left.empty(); untilNext += secondsEach) {
                const auto [listId, text] = left.front();
                left = left.subspan(1);
                m_Focus = listId;
                if (!choose(listId, text))
                    journal(L"cannot choose %s", text);
            }
        };
        return play(secondsEach * std::size(kChoices), L"Choices", chooseWhenDue);
    }

    bool start()
    {
        m_Focus = kStart;
        // This answer travels back through `showScreen` and decides between NextPhase and Quit.
        return click(kStart) != 0;
    }

    bool play(float seconds, const wchar_t* moment, const std::function<void(float step)>& act = {})
    {
        const auto update = [&](float step) {
            // Acts before the plug-in's update, so that the update of the same step already
            // follows the choice.
            if (act)
                act(step);
            screen.code->mnuUpdate();
        };
        return m_Engine->director.play({update, [&] { drawScreen(); }}, seconds, moment);
    }

    void drawScreen()
    {
        m_View->draw(m_Focus);
        screen.code->mnuDraw(nullptr);
    }

    float secondsFor(const wchar_t* moment) { return m_Configuration->iniGetFloat(moment, L"Seconds"); }

    const DisplayManager& m_Display;
    // May be empty, which is why `mnuRun` tests it before it shows a screen.
    const InterfaceRef<Engine> m_Engine = intAcquire<Engine>();
    std::optional<iniFileClass> m_Configuration;
    std::optional<CampaignView> m_View;
    int m_Focus = kNoControl;
};

struct MenuPhase
{
    explicit MenuPhase(HMODULE module) : display{module}, menu{module, display} {}

    // Comes before the menu, which keeps a reference to it, and so also outlives it.
    Registered<DisplayManager> display;
    Registered<ScriptedMenu> menu;
};

} // namespace

} // namespace standin

STANDIN_LIBRARY(standin::MenuPhase)
