/*
 * Builds a radar's textures and symbols from its data file and renders them into one texture. load
 * fills m_Loaded, avnUpdateGroundMap refreshes the map apart from the rendering, and render layers
 * background, map and symbols in that order, so that later ones cover earlier ones. The symbols of
 * one pass share an avnScopeFrame made from the current radar state. They also share the flasher,
 * whose period a symbol may set while it is loaded.
 */
#include "plugins/avionics/scope/scope.h"

#include "plugins/avionics/scope/symbol_types.h"

namespace {

constexpr int kMaxSymbols = 64;

// STT runs on the settings of the mode before it, but its symbols must stay level with a caret of its own.
float elevationScaleOf(const avnRadarState& radar)
{
    // Needs shownDisplay to be set, which render checks first. A display whose own scale is 0
    // takes the one of the settings in use.
    const float own = radar.settings.displays[*radar.shownDisplay].elevationScale;
    return own != 0 ? own : radar.displaySettings().elevationScale;
}

} // namespace

void avnRadarScope::load(iniFileClass& ini, avnRadarSettings& settings)
{
    // Without these textures render returns at its first test, so a radar with only a gunsight
    // gets no scope picture, though its symbols are still read.
    if (settings.isLoaded() && !settings.gunsightOnly)
        createTextures(ini, settings.scopeSize);
    if (settings.availableModes.has(RadarMode::GroundMap))
        m_Loaded.groundMap = std::make_unique<avnGroundMap>();
    for (int number = 0; number < settings.displayCount; ++number)
        m_Loaded.symbols[number] = readSymbols(avnRadarDisplaySection(ini, number), settings.displays[number]);
}

avnRadarScope::SymbolList avnRadarScope::readSymbols(const avnSection& section, avnRadarDisplayClass& display)
{
    SymbolList symbols;
    for (const avnSection& listed : section.symbolSections(kMaxSymbols)) {
        // The factory gives null for a type it can't build. Leaving those out lets
        // avnDrawRadarSymbols call each entry untested, in the order of the file's list.
        if (auto symbol = avnCreateRadarSymbol({listed, *m_Engine.graphics, display, m_Loaded.flasher.timer.period}))
            symbols.push_back(std::move(symbol));
    }
    return symbols;
}

void avnRadarScope::createTextures(iniFileClass& ini, int size)
{
    gfxIGraphicsEngineClass& graphics = *m_Engine.graphics;
    m_Loaded.radarTexture = {graphics, graphics.gfxCreateRenderTexture(size, size)};
    m_Loaded.scopeImage =
        avnTexture::load(graphics, ini.iniGetString(L"TextureData", L"RadarTexture"), TextureAlpha::Opaque);
    m_Loaded.mapTexture = {graphics, graphics.gfxCreateLockableTexture(avnGroundMap::kSize)};
}

void avnRadarScope::avnUpdateGroundMap()
{
    // The map pointer is used untested, so this mode may be on only if load found it among the
    // available modes.
    if (m_Radar.mode == RadarMode::GroundMap && !m_Radar.tvActive && m_Radar.own.info && m_Radar.own.core)
        m_Loaded.groundMap->fill(m_Engine, m_Radar);
}

void avnRadarScope::render()
{
    if (!m_Loaded.radarTexture)
        return;
    gfxIGraphicsEngineClass& graphics = *m_Engine.graphics;
    m_Canvas.selectTexture(texture(), m_Radar.settings.scopeSize, m_Radar.settings.scopeSize);
    // Cleared before the test below, so that a radar switched off leaves an empty scope instead of
    // its last picture.
    graphics.gfxClear();
    if (!m_Radar.isOn())
        return;

    m_Canvas.beginScene();
    m_Canvas.avnDrawTexturedQuad(m_Loaded.scopeImage.handle(), kCentre, kWholeDisplay);
    const int mapTexture = m_Loaded.mapTexture.handle();
    if (m_Radar.mode == RadarMode::GroundMap && m_Loaded.groundMap->copyTo(graphics, mapTexture))
        m_Canvas.avnDrawTexturedQuad(mapTexture, kCentre, kWholeDisplay);
    m_Canvas.avnSelectFont();
    if (m_Radar.shownDisplay)
        avnDrawRadarSymbols(m_Loaded.symbols[*m_Radar.shownDisplay]);
    m_Canvas.endScene();
}

void avnRadarScope::avnDrawRadarSymbols(const SymbolList& symbols)
{
    objIObjectInfoClass& aircraft = *m_Radar.own.info;
    const avnScopeFrame frame{
        .canvas = m_Canvas,
        .radar = m_Radar,
        .aircraft = aircraft,
        .mapping = avnScopeMapping{m_Radar},
        .elevationScale = elevationScaleOf(m_Radar),
        .seeker = objGetSeekerKind(aircraft),
        .minRange = aircraft.objGetFloatValue(FloatValue::MinLaunchRange),
        .maxRange = aircraft.objGetFloatValue(FloatValue::MaxLaunchRange),
        .targetDirection = m_TargetDirection,
        .flashLit = m_Loaded.flasher.lit,
    };
    for (const auto& symbol : symbols)
        symbol->avnDraw(frame);
}
