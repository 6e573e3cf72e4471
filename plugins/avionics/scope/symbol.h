#pragma once

#include "plugins/avionics/common/text_format.h"
#include "plugins/avionics/draw/canvas.h"
#include "plugins/avionics/draw/texture.h"
#include "plugins/avionics/scope/mapping.h"

// What the radar symbols are made from, what they draw from, and the classes that the many kinds derive from.

using avnSymbolText = FixedText<64>;

/// A symbol's section, and what else its constructor may use or set.
struct avnSymbolSource
{
    /// The texture that the key names.
    avnTexture texture(const wchar_t* key) const { return avnTexture::load(graphics, section.text(key)); }

    const avnSection& section;
    gfxIGraphicsEngineClass& graphics;
    avnRadarDisplayClass& display; ///< the one that lists the symbol
    float& flashPeriod;            ///< one for the whole scope
};

/// One frame of the scope.
struct avnScopeFrame
{
    bool isLocked() const { return static_cast<bool>(radar.lock); }
    bool hasMissile() const { return objIsMissileSeeker(seeker); }
    /// Whether the selected weapon has its target and could reach one at that range.
    bool canShootAt(float range) const
    {
        return aircraft.objGetIntValue(IntValue::SeekerLocked) && minRange < range && range < maxRange;
    }

    avnCanvas& canvas;
    const avnRadarState& radar;
    objIObjectInfoClass& aircraft;
    avnScopeMapping mapping;
    float elevationScale; ///< display units per radian
    SeekerKind seeker;    ///< of the selected weapon, like the two ranges
    float minRange;
    float maxRange;
    Vector3 targetDirection;
    bool flashLit;
};

/// A radar symbol. Where no rule and no draw moves it, it stays where it was last.
class RadarElementClass
{
public:
    virtual ~RadarElementClass() = default;
    virtual void avnDraw(const avnScopeFrame& frame) = 0;

protected:
    /// What the symbol follows across the scope, and what up and down.
    enum class XRule
    {
        None,
        Target,
        Antenna
    };
    enum class YRule
    {
        None,
        Target,
        LockedRange,
        Elevation
    };

    explicit RadarElementClass(const avnSymbolSource& source);
    void avnApplyPosition(const avnScopeFrame& frame);

    XRule m_XRule;
    YRule m_YRule;
    Vector2 m_Position;

private:
    Vector2 m_ConfiguredPosition;
};

class RadarImageClass : public RadarElementClass
{
public:
    explicit RadarImageClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override { drawImage(frame, m_Texture); }

protected:
    void drawImage(const avnScopeFrame& frame, const avnTexture& texture);
    /// Turned by `angle` beyond its own rotation.
    void avnDrawImageRotated(const avnScopeFrame& frame, const avnTexture& texture, float angle, float size);

    avnTexture m_Texture;
    float m_ImageSize; ///< half the side
    bool m_Rotated = false;

private:
    float m_RotationAngle = 0;
};

class RadarTextClass : public RadarElementClass
{
public:
    explicit RadarTextClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override { drawText(frame, m_Text); }

protected:
    void drawText(const avnScopeFrame& frame, const wchar_t* text);

    avnSymbolText m_Text;

private:
    TextAlignment m_Alignment;
};

/// A text about the locked target. Some kinds use only its way of writing a value, and draw with or without a lock.
class RadarTargetTextClass : public RadarTextClass
{
public:
    explicit RadarTargetTextClass(const avnSymbolSource& source);
    void avnDraw(const avnScopeFrame& frame) override;

protected:
    /// What to show for the locked target; none when it lacks the interface to ask.
    virtual std::optional<avnSymbolText> avnGetTargetValue(const avnScopeFrame&) const { return m_Text; }

    /// The value is in the engine's unit.
    avnSymbolText avnFormatValue(float value) const;
    void drawValue(const avnScopeFrame& frame, float value) { drawText(frame, avnFormatValue(value)); }
    float digitScale() const;

    avnTextFormat m_Format;

private:
    float m_UnitScale;
    int m_DroppedDigits; ///< 1 to show tens, 2 hundreds, 3 thousands
    FixedText<32> m_NoTargetText;
    std::optional<avnSymbolText> m_Separator;
};
