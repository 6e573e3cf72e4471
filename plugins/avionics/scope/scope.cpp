#include "plugins/avionics/scope/scope.h"

namespace {

constexpr Vector2 kCentre{0, 0};
constexpr Vector2 kWholeDisplay{1, 1};

} // namespace

void avnRadarScope::load(iniFileClass& ini, avnRadarSettings& settings)
{
    if (settings.isLoaded() && !settings.gunsightOnly)
        createTextures(ini, settings.scopeSize);
    if (settings.availableModes.has(RadarMode::GroundMap))
        m_Loaded.groundMap = std::make_unique<avnGroundMap>();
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
    if (m_Radar.mode == RadarMode::GroundMap && !m_Radar.tvActive && m_Radar.own.info && m_Radar.own.core)
        m_Loaded.groundMap->fill(m_Engine, m_Radar);
}

void avnRadarScope::render()
{
    if (!m_Loaded.radarTexture)
        return;
    gfxIGraphicsEngineClass& graphics = *m_Engine.graphics;
    m_Canvas.selectTexture(texture(), m_Radar.settings.scopeSize, m_Radar.settings.scopeSize);
    graphics.gfxClear();
    if (!m_Radar.isOn())
        return;

    m_Canvas.beginScene();
    m_Canvas.avnDrawTexturedQuad(m_Loaded.scopeImage.handle(), kCentre, kWholeDisplay);
    const int mapTexture = m_Loaded.mapTexture.handle();
    if (m_Radar.mode == RadarMode::GroundMap && m_Loaded.groundMap->copyTo(graphics, mapTexture))
        m_Canvas.avnDrawTexturedQuad(mapTexture, kCentre, kWholeDisplay);
    m_Canvas.avnSelectFont();
    m_Canvas.endScene();
}
