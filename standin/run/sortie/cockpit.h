#pragma once

#include "standin/run/sortie/panel.h"
#include "standin/run/sortie/perspective.h"
#include "standin/run/sortie/theatre.h"

namespace standin {

/// Does a flight engine's part for the avionics plug-in: loads it for the player's aircraft, and draws each frame.
class CockpitView
{
public:
    /// Throws when the library gives no avionics.
    CockpitView(Engine& engine, Theatre& theatre, const std::wstring& library, const std::filesystem::path& folder);
    ~CockpitView();
    CockpitView(const CockpitView&) = delete;
    CockpitView& operator=(const CockpitView&) = delete;

    fltIAvionicsClass& avionics() const { return *m_Avionics; }
    const Panel& panel() const { return m_Panel; }
    /// Where something showed in the last frame, in pixels.
    Vector2 pixelOf(const WorldPosition& position) const;

    void draw(const wchar_t* message);

private:
    void drawCameraPicture();
    void drawOutside();

    SoftwareGraphics& m_Graphics;
    const Theatre& m_Theatre;
    const Panel m_Panel;
    const std::wstring m_Library;
    const std::filesystem::path m_Symbols;
    const RenderTarget m_WholeScreen;
    RenderTarget m_Eye;
    const MaterialData& m_VDIScreen;
    InterfaceRef<fltIAvionicsClass> m_Avionics;
    gfxIRenderTargetClass* m_Camera = nullptr;
    int m_Pipper = kNoTexture;
};

} // namespace standin
