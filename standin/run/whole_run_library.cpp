#include "standin/run/engine.h"
#include "standin/run/library.h"

namespace standin {

namespace {

constexpr float kSplashSeconds = 1.5f;

/// The stand-ins load in no time, so this takes the while in which a player would see the splash.
struct LingeringAddonManager : AddonManager
{
    explicit LingeringAddonManager(Director& loop) : director{loop} {}

    int addInitialize() override
    {
        AddonManager::addInitialize();
        return shielded(false, [&] { return director.play({}, kSplashSeconds, L"Splash"); });
    }

    Director& director;
};

// The frame keeps its height on any monitor, since drawing in software is slow, and takes the window's shape.
void fitToWindow(SoftwareGraphics& graphics)
{
    const int height = Graphics::kScreenSize.height;
    if (RECT client; GetClientRect(g_Binding.window, &client) && !IsRectEmpty(&client))
        graphics.setScreenSize(MulDiv(height, client.right, client.bottom), height);
}

struct WholeRun
{
    explicit WholeRun(HMODULE module) : engine{module, module}, addons{module, engine.director}
    {
        fitToWindow(engine.graphics);
    }

    Registered<Engine> engine;
    Registered<LingeringAddonManager> addons;
};

} // namespace

} // namespace standin

STANDIN_LIBRARY(standin::WholeRun)
