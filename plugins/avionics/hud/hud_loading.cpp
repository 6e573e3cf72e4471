/*
 * Builds a display from its section of an ini file. The parts are gathered in a local object that
 * becomes the live display only at the end. Order matters on the way: the colour comes before the
 * font, which falls back on it, and the layout before the symbols, which are each handed it on
 * creation. Settings that are not the display's own go straight into the shared context.
 */
#include "core/images/pixel_format.h"
#include "engine/object_types.h"
#include "plugins/avionics/draw/canvas.h"
#include "plugins/avionics/hud/aiming_symbols.h"
#include "plugins/avionics/hud/hud_display.h"
#include "plugins/avionics/hud/symbol_types.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/graphics_readers.h"

namespace {

/// While it lives, textures load at their full size: thin lines do not survive a lower detail setting.
class FullDetail
{
public:
    // The old setting is read in the initialiser list, before the body overwrites it.
    explicit FullDetail(gfxIGraphicsEngineClass& graphics) : m_Graphics{graphics}, m_Saved{graphics.gfxGetLoadSetting()}
    {
        graphics.gfxSetLoadSetting(kLoadFullDetail);
    }
    ~FullDetail() { m_Graphics.gfxSetLoadSetting(m_Saved); }
    // A copy would put the old setting back twice, the first time while textures may still be
    // loading.
    FullDetail(const FullDetail&) = delete;
    FullDetail& operator=(const FullDetail&) = delete;

private:
    gfxIGraphicsEngineClass& m_Graphics;
    int m_Saved;
};

// The preferred key wins when both are there. When neither is, the other one is returned and its
// reader finds it missing.
const wchar_t* eitherKey(const avnSection& section, const wchar_t* preferred, const wchar_t* other)
{
    return section.has(preferred) ? preferred : other;
}

} // namespace

void avnHUDDisplayClass::avnLoad(iniFileClass& ini, const wchar_t* sectionName)
{
    // The old display goes before the section is looked up, so a missing section leaves the
    // display unloaded rather than unchanged.
    m_Display.reset();
    m_Context.aiming = {.hasSolution = true};
    const avnSection section{ini, sectionName ? sectionName : L"HUD"};
    if (!section.exists())
        return;

    Display display;
    display.isHeadUp = !sectionName;
    display.color = section.color(eitherKey(section, L"HUDColor", L"Color")).value_or(ColorRGBA{});
    {
        // The block ends full detail before the ball is made, which therefore loads at the setting
        // that was in force before.
        const FullDetail whileLoading{graphics()};
        readSharedSettings(section);
        layOut(display, section);
        readFont(display, section);
        readModes(display, section);
    }
    if (strCompare(sectionName, L"VDI", Case::Ignore))
        display.ball = avnVDIBall{{section, graphics(), display.layout}};
    m_Display = std::move(display);
}

// These values land in the context that both displays use, so the boresight angles of the display
// loaded last hold for both.
void avnHUDDisplayClass::readSharedSettings(const avnSection& section)
{
    MaterialData& material = m_Context.material;
    graphics().gfxReadMaterial(&material, &section.ini(),
                               section.text(eitherKey(section, L"HUDMaterial", L"Material")));
    material.flags.set(MaterialFlag::Dynamic);
    if (strIsEmpty(material.effectShaderName))
        strCopy(material.effectShaderName, L"fltHUD.fx");

    // Wrapping keeps an infinite angle out of the aiming point.
    m_Context.gunBoresightAngle = geoWrapPi(section.angle(L"GunBoresightAngle"));
    m_Context.rocketBoresightAngle = geoWrapPi(section.angle(L"RocketBoresightAngle"));
    m_Context.bulletData = objQueryTypeList<objIBulletDataClass>(*m_Context.engine.objects);
    m_Context.maximumG = 0;
}

void avnHUDDisplayClass::layOut(Display& display, const avnSection& section)
{
    if (!display.isHeadUp) {
        // The rounded size goes to the texture and the layout alike, so that their pixels agree.
        const int size = imgNextPowerOfTwo(section.integer(L"TextureSize", 128));
        display.texture = {graphics(), graphics().gfxCreateRenderTexture(size, size)};
        display.layout = avnLayOutTexture(size, section.number(L"FOV", 60));
        return;
    }
    gfxIRenderTargetClass* screen = graphics().gfxGetRenderTarget();
    // Without a description the screen stays null, and drawing then falls back on updating the
    // symbols.
    if (const gfxRenderTargetDescription* description = screen ? screen->gfxGetDescription() : nullptr) {
        display.screen = screen;
        display.layout = avnLayOutHUD(*description, section.vector2(L"ViewportTopLeft"),
                                      section.vector2(L"ViewportBottomRight"), section.vector2(L"BoresightOffset"));
    }
}

void avnHUDDisplayClass::readFont(Display& display, const avnSection& section)
{
    const avnSection fontSection = section.section(L"Font", L"HUDFont");
    FontData font{};
    iniReadFont(font, section.ini(), fontSection.name());
    if (display.isHeadUp) {
        font.flags.set(FontFlag::HeadUp);
        // Only the head-up font is scaled; a texture has a size of its own, whatever the screen's.
        font.size = avnScaleFontSize(font.size);
    }
    display.font = graphics().gfxCreateFont(font);
    display.textColor = fontSection.color(L"Color").value_or(display.color);
}

void avnHUDDisplayClass::readModes(Display& display, const avnSection& section)
{
    display.navigation = readSymbols(display, section.section(L"NavMode", L"HUDModeNav"));
    display.airToAir = readSymbols(display, section.section(L"AAMode", L"HUDModeAA"));
    display.airToGround = readSymbols(display, section.section(L"AGMode", L"HUDModeAG"));
    // The landing list stays empty as an optional when its section is missing, which is how
    // choosing the symbols knows to keep to navigation.
    if (const avnSection landing = section.section(L"LandingMode", L"HUDModeLanding"); landing.exists())
        display.landing = readSymbols(display, landing);
}

avnHUDDisplayClass::Symbols avnHUDDisplayClass::readSymbols(Display& display, const avnSection& mode)
{
    Symbols symbols;
    for (const avnSection& section : mode.symbolSections()) {
        const std::optional<int> type = avnParseHUDSymbolType(section);
        // A section with an unknown type, or one for which no symbol is made, is passed over and
        // the rest still load.
        if (auto symbol = type ? avnCreateHUDSymbol({section, graphics(), display.layout}, *type) : nullptr) {
            // Gathered over the lists of all modes, so one such symbol in any of them is enough.
            display.hasCCIPSymbol |= dynamic_cast<avnHUDCCIPClass*>(symbol.get()) != nullptr;
            symbols.push_back(std::move(symbol));
        }
    }
    return symbols;
}
