#pragma once

#include "plugins/avionics/common/engine.h"

class iniFileClass;

/// The centre and the half-size of a quad that fills the display.
inline constexpr Vector2 kCentre{0, 0};
inline constexpr Vector2 kWholeDisplay{1, 1};

/// The size at which the engine is asked for a font: data files give theirs for a screen 640 pixels wide.
int avnScaleFontSize(int size);

/// Draws the cockpit screens into their textures, through one render target that they share.
///
/// Positions run from -1 to 1 across the viewport, x to the right and y upwards, and sizes are half-widths and
/// half-heights in the same units. A quad whose centre lies outside, or whose texture is `kNoTexture`, is left out.
class avnCanvas
{
public:
    explicit avnCanvas(const avnEngine& engine) : m_Engine{engine} {}
    ~avnCanvas() { avnReleaseDisplayRenderTarget(); }
    avnCanvas(const avnCanvas&) = delete;
    avnCanvas& operator=(const avnCanvas&) = delete;

    /// Creates the render target and, when `ini` has a section RadarFont, the radar font.
    void avnReadRadarFont(iniFileClass* ini);
    void avnReleaseDisplayRenderTarget();

    /// Everything below belongs between these two. Afterwards the engine draws on the screen again.
    void avnBeginDisplayRender();
    void avnEndDisplayRender();

    /// Stays as it is set, from one screen and one frame to the next.
    gfxViewport& viewport() { return m_Description->viewport; }
    /// Sends the drawing into a render texture, with the viewport over the whole of it.
    void selectTexture(int texture, int width, int height);
    /// Opens and closes a scene of plain textures in 2-D mode.
    void beginScene();
    void endScene();

    void avnDrawTexturedQuad(int texture, Vector2 centre, Vector2 halfSize);
    /// A positive angle turns the image clockwise.
    void avnDrawRotatedQuad(int texture, Vector2 centre, Vector2 halfSize, float angle);
    /// The material may be null, which gives a white quad.
    void avnDrawMaterialQuad(const MaterialData* material, Vector2 centre, Vector2 halfSize);
    void avnDrawMaterialQuadAlpha(const MaterialData* material, Vector2 centre, Vector2 halfSize, float alpha);
    /// A width of 0 or less gives a hairline.
    void avnDrawLine(Vector2 from, Vector2 to, const ColorRGBA& color, float width);

    /// `kNoFont` selects the radar font in its own colour.
    void avnSelectFont(int font = kNoFont, const ColorRGBA* color = nullptr);
    void avnDrawText(Vector2 position, const wchar_t* text, TextAlignment alignment);

private:
    gfxIGraphicsEngineClass& graphics() const { return *m_Engine.graphics; }
    void createRenderTarget();
    void fetchDescription();

    const avnEngine& m_Engine;
    gfxIRenderTargetClass* m_Target = nullptr;
    gfxIRenderTargetClass* m_SavedTarget = nullptr;
    gfxRenderTargetExtra m_Extra{};
    /// Stands in when the engine gives no render target or no description.
    gfxRenderTargetDescription m_SpareDescription{};
    gfxRenderTargetDescription* m_Description = &m_SpareDescription;
    int m_RadarFont = kNoFont;
    ColorRGBA m_RadarFontColor{};
};
