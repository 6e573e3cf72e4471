#pragma once

#include "plugins/avionics/hud/attitude_symbols.h"

#include <memory>
#include <vector>

/// The head-up display, or a screen like it that is drawn into a texture. It has a list of symbols for each mode.
class avnHUDDisplayClass
{
public:
    explicit avnHUDDisplayClass(avnHUDContext& context) : m_Context{context} {}

    /// A null section means the head-up display, which is laid out for the render target that is current now. Without
    /// its section a display stays unloaded and draws nothing.
    void avnLoad(iniFileClass& ini, const wchar_t* section);
    /// Gives back every texture, and detaches the aircraft from both displays.
    void avnRelease();
    /// Attaches the aircraft, or none, to both displays. An unloaded display ignores it.
    void avnSetAircraft(objIObjectClass* aircraft);
    void avnUpdateGroundScroll(float dt);
    /// Draws a frame and works out its aiming anew. The head-up display is called in 2-D mode and leaves it on.
    void avnRender();

    /// `kNoTexture` for the head-up display.
    int texture() const { return m_Display ? m_Display->texture.handle() : kNoTexture; }
    bool hasCCIPSymbol() const { return m_Display && m_Display->hasCCIPSymbol; }
    /// Without a HUD, nothing stands in the way of the engine's own sight.
    bool hasAimingSolution() const { return !m_Display || m_Context.aiming.hasSolution; }
    /// Writes nothing when the last frame had no aiming point.
    bool avnGetAimingPoint(Vector3& point) const;

private:
    using Symbols = std::vector<std::unique_ptr<avnHUDElementClass>>;

    /// All that loading makes.
    struct Display
    {
        bool isHeadUp = false;
        gfxIRenderTargetClass* screen = nullptr; ///< the head-up display's; null when it has no description
        avnTexture texture;
        avnHUDGeometry layout;
        ColorRGBA color{};
        ColorRGBA textColor{};
        int font = kNoFont;

        // In this order so that, going in reverse, the landing symbols give their textures back first and the
        // air-to-air ones last.
        Symbols airToAir;
        Symbols airToGround;
        Symbols navigation;
        std::optional<Symbols> landing;
        bool hasCCIPSymbol = false;
        avnVDIBall ball;
    };

    gfxIGraphicsEngineClass& graphics() const { return *m_Context.engine.graphics; }

    // hud_loading.cpp
    void readSharedSettings(const avnSection& section);
    void layOut(Display& display, const avnSection& section);
    void readFont(Display& display, const avnSection& section);
    void readModes(Display& display, const avnSection& section);
    Symbols readSymbols(Display& display, const avnSection& mode);

    // These are false when nothing could be shown.
    bool drawHeadUp();
    bool drawIntoTexture();
    void drawContents(const avnHUDGeometry& geometry, const ColorRGBA& color);
    const Symbols& currentSymbols(bool mayBeLanding) const;

    avnHUDContext& m_Context;
    std::optional<Display> m_Display;
};
