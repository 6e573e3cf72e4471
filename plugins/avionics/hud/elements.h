#pragma once

#include "plugins/avionics/draw/texture.h"
#include "plugins/avionics/hud/context.h"
#include "plugins/avionics/hud/painter.h"
#include "plugins/avionics/hud/value_text.h"

// The classes that the symbols of the HUD and the VDI are made from.

/// A picture with its place on the display.
struct avnHUDSprite
{
    /// At its own place, moved by `shift` pixels at zoom 1.
    void draw(avnHUDPainter& painter, Vector2 shift = {}) const
    {
        painter.avnDrawHUDQuad(painter.geometry().pointAt(offset + shift), texture.handle(), size);
    }

    avnTexture texture;
    Vector2 size{};
    Vector2 offset{};
};

/// A symbol's section of the data file, read for one display.
class avnHUDSection : public avnSection
{
public:
    avnHUDSection(const avnSection& section, gfxIGraphicsEngineClass& graphics, const avnHUDGeometry& geometry)
        : avnSection{section}, graphics{graphics}, geometry{geometry}
    {}

    avnTexture texture(const wchar_t* key) const { return avnTexture::load(graphics, text(key)); }
    Vector2 offset(const wchar_t* key) const { return geometry.offsetOf(vector2(key)); }
    Vector2 size(const wchar_t* key) const { return geometry.sizeOf(number(key)); }
    /// From the keys ImageFilename, ImageSize and ImagePosition, each with `prefix` before it.
    avnHUDSprite sprite(const wchar_t* prefix = L"") const;

    gfxIGraphicsEngineClass& graphics;
    const avnHUDGeometry& geometry;
};

class avnHUDElementClass
{
public:
    virtual ~avnHUDElementClass() = default;

    virtual void avnDraw(avnHUDContext& context, avnHUDPainter& painter) = 0;
    /// Comes in place of `avnDraw` while the display is out of sight.
    virtual void avnUpdate(avnHUDContext&) {}
};

class avnHUDImageClass : public avnHUDElementClass
{
public:
    explicit avnHUDImageClass(const avnHUDSection& section) : m_Image{section.sprite()} {}

    void avnDraw(avnHUDContext&, avnHUDPainter& painter) override { m_Image.draw(painter); }

protected:
    Vector2 imagePoint(const avnHUDPainter& painter) const { return painter.geometry().pointAt(m_Image.offset); }

    /// Another texture at the image's place and size.
    void avnDrawTexture(avnHUDPainter& painter, const avnTexture& texture) const;
    /// The image where a direction in the aircraft's axes shows, if that is ahead. `clamp` holds it in the viewport.
    void avnDrawAtDirection(avnHUDPainter& painter, const Vector3& direction, bool clamp = false) const;
    void avnDrawAtWorldPosition(avnHUDPainter& painter, const avnHUDAircraft& own, const WorldPosition& position,
                                bool clamp = false) const;

    avnHUDSprite m_Image;
};

/// The values between the ends of a scale, in the unit that it shows.
struct avnScaleRange
{
    /// From -0.5 at the minimum to 0.5 at the maximum, where it stays. Nothing on a scale without extent.
    std::optional<float> placeOf(float value) const;

    float minimum;
    float maximum;
};

/// An image, and a scale that it points at or that moves behind it.
class avnHUDScaleClass : public avnHUDImageClass
{
public:
    explicit avnHUDScaleClass(const avnHUDSection& section);

protected:
    // These take the value in the engine's unit.
    /// How far a caret lies below the middle of the scale, in pixels at zoom 1.
    std::optional<float> avnGetCaretOffset(float value, const avnScaleRange& range) const;
    void drawCaret(avnHUDPainter& painter, const avnHUDSprite& caret, float value, const avnScaleRange& range) const;
    /// The scale, and the image as its caret.
    void avnDrawMovingCaret(avnHUDPainter& painter, float value, const avnScaleRange& range) const;

    avnHUDSprite m_Scale;
    float m_UnitDivisor; ///< the engine's value times this is the value shown
    avnScaleRange m_Range;
    float m_ScaleMultiplier; ///< the share of the scale image's height that lies between its ends
};

/// A word or two that a symbol shows in some state.
using avnHUDLabel = FixedText<32>;
/// Room for any text that a symbol draws.
using avnHUDLine = FixedText<260>;

class avnHUDTextClass : public avnHUDElementClass
{
public:
    explicit avnHUDTextClass(const avnHUDSection& section);

    void avnDraw(avnHUDContext&, avnHUDPainter& painter) override { drawText(painter, m_Text); }

protected:
    /// An empty text makes no call to the engine.
    void drawText(avnHUDPainter& painter, const wchar_t* text) const;
    /// A value in the engine's unit.
    void drawValue(avnHUDPainter& painter, float value) const;
    /// A number that has no unit, and that the format takes as an integer.
    void drawCount(avnHUDPainter& painter, int count) const;

    Vector2 m_Offset;
    TextAlignment m_Alignment;
    avnHUDLine m_Text;
    avnValueStyle m_Style;
};

/// Tells something about the radar's locked target.
class avnHUDTargetTextClass : public avnHUDTextClass
{
public:
    explicit avnHUDTargetTextClass(const avnHUDSection& section)
        : avnHUDTextClass{section}, m_NoTargetText{section.text(L"NoTargetText").view()}
    {}

    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    /// Called only with a target.
    virtual void avnGetTargetValue(const avnHUDContext& context, TextBuffer out) const = 0;

    avnHUDLabel m_NoTargetText;
};
