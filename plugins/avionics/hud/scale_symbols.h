#pragma once

#include "plugins/avionics/hud/elements.h"

/// A scale that runs past a fixed pointer, with its labels and the value in figures.
class avnHUDTapeClass : public avnHUDScaleClass
{
protected:
    enum class Kind
    {
        Heading, ///< runs from left to right and starts over at 360
        Airspeed,
        Altitude,
    };

    avnHUDTapeClass(const avnHUDSection& section, Kind kind);

    /// A value in the engine's unit as the tape shows it, held between its ends.
    float reading(float value) const;
    void drawTape(avnHUDPainter& painter, float value) const;

private:
    /// The stretch of the tape that the value's box covers, in pixels from the display's centre at zoom 1.
    struct Box
    {
        float middle;
        float halfSize;
    };

    bool isHeading() const { return m_Kind == Kind::Heading; }
    /// The component in which the tape runs.
    float along(Vector2 v) const { return isHeading() ? v.x : v.y; }
    std::optional<Box> readBox(const avnHUDSection& section) const;
    void drawFixedScale(avnHUDPainter& painter, std::optional<float> turns) const;
    void drawMovingScale(avnHUDPainter& painter, float turns) const;
    void putValue(avnHUDPainter& painter, float value) const;
    void putLabels(avnHUDPainter& painter, float value) const;

    Kind m_Kind;
    float m_Span; ///< the values that the scale image covers
    float m_Divisor;
    Vector2 m_ValueOffset;
    TextAlignment m_Alignment;
    avnValueStyle m_ValueStyle;
    Vector2 m_LabelOffset;
    float m_LabelInterval;
    avnValueStyle m_LabelStyle;
    std::optional<Box> m_Box;
    /// The scale stands still and the figures count whole spans; stretched, it is a bar that shows the rest.
    bool m_IsFixed;
    bool m_IsStretched;
};

class avnHUDHeadingScaleClass final : public avnHUDTapeClass
{
public:
    explicit avnHUDHeadingScaleClass(const avnHUDSection& section) : avnHUDTapeClass{section, Kind::Heading} {}
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

class avnHUDAirspeedScaleClass final : public avnHUDTapeClass
{
public:
    explicit avnHUDAirspeedScaleClass(const avnHUDSection& section) : avnHUDTapeClass{section, Kind::Airspeed} {}
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};

class avnHUDAltitudeScaleClass final : public avnHUDTapeClass
{
public:
    explicit avnHUDAltitudeScaleClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    FloatValue m_Source;
    bool m_HasMovingCaret;
};

class avnHUDVerticalVelocityScaleClass final : public avnHUDScaleClass
{
public:
    explicit avnHUDVerticalVelocityScaleClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    /// The image stands still, and the scale image moves over its height.
    void avnDrawMovingScale(avnHUDPainter& painter, float value) const;

    bool m_HasMovingCaret;
};

/// The locked target's range, beside the limits within which the selected weapon can be launched.
class avnHUDRadarRangeScaleClass final : public avnHUDScaleClass
{
public:
    explicit avnHUDRadarRangeScaleClass(const avnHUDSection& section);
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;

private:
    avnHUDSprite m_WeaponRange;
    bool m_EndsAtRangeSetting;
};

class avnHUDClosureRateScaleClass final : public avnHUDScaleClass
{
public:
    using avnHUDScaleClass::avnHUDScaleClass;
    void avnDraw(avnHUDContext& context, avnHUDPainter& painter) override;
};
