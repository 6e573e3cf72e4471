#include "core/services/binding.h"
#include "engine/plugin_exports.h"
#include "plugins/campaign/screen/campaign_screen.h"

namespace {

constexpr wchar_t kModuleName[] = L"CUST";

// Both are made anew for each opening, so nothing of the last one lingers and all is given back before unbinding.
std::optional<HeldEngine> g_Engine;
std::optional<ArdwinkelClass> g_Screen;

} // namespace

MODULE_EXPORT void InitMenuCode(intIInterfaceManagerClass* interfaces, mnuIMenuCodeClass** screen)
{
    *screen = nullptr;
    appBindModule(kModuleName, interfaces);
    if (!g_Engine.emplace().isComplete()) {
        g_Engine.reset();
        return;
    }
    g_Screen.emplace(*g_Engine).mnuInit();
    *screen = &*g_Screen;
}

MODULE_EXPORT int ExitMenuCode()
{
    if (g_Screen) {
        g_Screen->mnuExit();
        g_Screen.reset();
        g_Engine->options.saveAndRelease();
        g_Engine.reset();
    }
    return appUnbindModule(kModuleName);
}
