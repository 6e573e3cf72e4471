/*
 * Draws the HUD's scales. The constructors read a symbol's settings from its section once; each
 * draw then fetches an engine value and turns it into a place on the scale. Heading, airspeed and
 * altitude share the tape code, which draws the background image, then the scale image, and then
 * all text within one beginText and endText pair. Vertical velocity, target range and closure rate
 * mark the value with a caret or a shifted image instead. Offsets stay in pixels at zoom 1 until
 * the painter's geometry turns them into screen points.
 */
#include "plugins/avionics/hud/scale_symbols.h"

#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"

namespace {

// More would lie on top of each other on any screen.
constexpr int kMostLabels = 128;

/// The whole multiples of an interval that lie between two values.
struct Multiples
{
    // From -15 to 35 with an interval of 10, `first` is -1 and `count` is 5, which stands for -10,
    // 0, 10, 20 and 30.
    Multiples(float low, float high, float interval)
    {
        // Written as a negation so that NaN is turned away along with zero and negative intervals;
        // the count then stays 0.
        if (!(interval > 0))
            return;
        first = std::ceil(low / interval);
        const float found = std::floor(high / interval) - first + 1;
        // Too many labels give none at all rather than the first 128. The test is made on the
        // float, before the conversion, so a huge count or NaN never reaches the int.
        count = found <= kMostLabels ? truncateTo<int>(found) : 0;
    }

    float first = 0;
    int count = 0;
};

/// How often the scale image has gone by at `value`; nothing for a span with which that cannot be told.
std::optional<float> turnsAt(float value, float span)
{
    // A value of 450 on a span of 100 gives 4.5. The test on the quotient also catches a span so
    // small that the division overflows.
    return span > 0 && std::isfinite(value / span) ? std::optional{value / span} : std::nullopt;
}

// Keeps the sign: 4.25 gives 0.25 and -0.25 stays -0.25.
float fractionOf(float turns)
{
    return turns - std::trunc(turns);
}

} // namespace

// `m_Kind` is declared first in the class and so is set first; `isHeading()` and `along()` depend
// on it while the later members are being read. `readBox` also needs `m_Image`, which the base
// class has filled by then. `m_Divisor` gets its value in the body.
avnHUDTapeClass::avnHUDTapeClass(const avnHUDSection& section, Kind kind)
    : avnHUDScaleClass{section},
      m_Kind{kind},
      m_Span{section.number(L"Scale")},
      m_ValueOffset{section.offset(L"TextPosition")},
      m_Alignment{section.alignment()},
      m_ValueStyle{avnReadValueStyle(section)},
      m_LabelOffset{section.offset(L"ScaleTextPosition")},
      m_LabelInterval{section.number(L"ScaleTextInterval", 1)},
      m_Box{readBox(section)},
      m_IsFixed{!isHeading() && section.flag(L"FixedScale")},
      m_IsStretched{section.flag(L"StretchScale")}
{
    // Must come before the label style is built, which copies the result.
    m_ValueStyle.separatesThousands &= kind == Kind::Altitude;
    // Labels have a divisor of their own, applied to values that are already in the tape's unit.
    m_LabelStyle = {.format = avnTextFormat{section, L"ScaleTextFormat"},
                    .separatesThousands = m_ValueStyle.separatesThousands,
                    .divisor = section.number(L"ScaleTextUnit", 1)};
    // The whole tape works in the unit shown, so the figures are not divided again.
    m_Divisor = std::exchange(m_ValueStyle.divisor, 1);
}

// Without the key there is no box, and no label is left out.
std::optional<avnHUDTapeClass::Box> avnHUDTapeClass::readBox(const avnHUDSection& section) const
{
    constexpr wchar_t kKey[] = L"BoxObscureSize";
    if (!section.has(kKey))
        return std::nullopt;
    const avnHUDGeometry& display = section.geometry;
    // The fallback is the image's length as a share of the display's. An image 100 pixels high on
    // a display of 400 gives 0.25, which `offsetOf` turns back into 100 pixels at scale 1, so the
    // box reaches 50 pixels to either side of the middle.
    const float size = section.number(kKey, along(m_Image.size) / along({display.width, display.height}));
    return Box{.middle = along(m_Image.offset), .halfSize = along(display.offsetOf({size, size})) / 2};
}

// The range is compared after the division, so its ends are in the unit shown. A divisor of 0
// leaves the value as it is.
float avnHUDTapeClass::reading(float value) const
{
    const float shown = m_Divisor != 0 ? value / m_Divisor : value;
    // The maximum is tested first and wins if the ends are the wrong way round, a case that
    // `std::clamp` does not allow. NaN comes out as the minimum.
    return shown > m_Range.maximum ? m_Range.maximum : std::max(m_Range.minimum, shown);
}

// `value` is already in the tape's unit. When the turns cannot be told, a moving tape still shows
// its value but neither scale nor labels, and a fixed one shows no figures.
void avnHUDTapeClass::drawTape(avnHUDPainter& painter, float value) const
{
    const std::optional<float> turns = turnsAt(value, m_Span);
    m_Image.draw(painter);
    if (m_IsFixed)
        drawFixedScale(painter, turns);
    else if (turns)
        drawMovingScale(painter, *turns);

    painter.beginText();
    if (!m_IsFixed) {
        putValue(painter, value);
        if (turns)
            putLabels(painter, value);
    } else if (turns) {
        // With a span of 1000, a value of 2350 shows the figure 2; a stretched bar fills 0.35 of
        // the image's height for the rest.
        putValue(painter, truncateTo<int>(*turns));
    }
    painter.endText();
}

void avnHUDTapeClass::drawFixedScale(avnHUDPainter& painter, std::optional<float> turns) const
{
    if (!m_IsStretched) {
        m_Scale.draw(painter);
    } else if (turns) {
        const float height = fractionOf(*turns) * m_Image.size.y;
        // Y points down, so adding half the missing height keeps the bar's lower edge in place.
        // With an image 200 high and a bar of 50, the centre moves down by 75, and 75 + 25 is the
        // same 100 that the full bar reaches.
        const Vector2 offset = m_Scale.offset + Vector2{0, (m_Image.size.y - height) / 2};
        painter.avnDrawHUDQuad(painter.geometry().pointAt(offset), m_Scale.texture.handle(), {m_Scale.size.x, height});
    }
}

// The quad stays where it is and the texture slides across it. Whole turns can be dropped because
// the image repeats after each span: heading 90 on a span of 40 is 2.25 turns and shifts the image
// by 0.25. Vertical tapes shift the other way along v.
void avnHUDTapeClass::drawMovingScale(avnHUDPainter& painter, float turns) const
{
    const float fraction = fractionOf(turns);
    painter.avnDrawHUDQuad(painter.geometry().pointAt(m_Scale.offset), m_Scale.texture.handle(), m_Scale.size,
                           isHeading() ? TexCoord{fraction, 0} : TexCoord{0, -fraction});
}

void avnHUDTapeClass::putValue(avnHUDPainter& painter, float value) const
{
    if (!m_ValueStyle.format.exists())
        return;
    avnHUDLine text;
    avnFormatValueText(text, value, m_ValueStyle);
    painter.putText(text, painter.geometry().pointAt(m_ValueOffset), m_Alignment);
}

// Divides by `m_Span`, so it may be called only once `turnsAt` has accepted the span, as
// `drawTape` does.
void avnHUDTapeClass::putLabels(avnHUDPainter& painter, float value) const
{
    const float low = value - m_Span / 2;
    // Airspeed and altitude get no labels below 0. A heading keeps its negative low end, so that
    // the labels to the left of north are found: heading 10 with a span of 40 starts at -10.
    const Multiples labels{isHeading() ? low : geoMax(0, low), value + m_Span / 2, m_LabelInterval};
    // Negative for vertical tapes, because greater values lie higher and y points down. A scale
    // 200 pixels high with a span of 100 gives -2, so a label 30 above the value sits 60 pixels
    // up.
    const Vector2 pixelsPerUnit =
        isHeading() ? Vector2{m_Scale.size.x / m_Span, 0} : Vector2{0, -m_Scale.size.y / m_Span};

    avnHUDLine text;
    for (int i = 0; i < labels.count; ++i) {
        // Worked out from the index each time, so that rounding errors do not add up along the
        // tape.
        const float label = (labels.first + i) * m_LabelInterval;
        const Vector2 offset = m_LabelOffset + pixelsPerUnit * (label - value);
        // Both sides are pixels at zoom 1, hence the test before `pointAt`. A label exactly on the
        // box's edge is left out too.
        if (m_Box && std::fabs(along(offset) - m_Box->middle) <= m_Box->halfSize)
            continue;
        // The wrap affects the text alone. The offset above needs the unwrapped label, or -10
        // would be placed as 350, far off the tape.
        avnFormatValueText(text, isHeading() ? avnWrapDegrees(label) : label, m_LabelStyle);
        painter.putText(text, painter.geometry().pointAt(offset), m_Alignment);
    }
}

// Does not go through `reading`, so neither the unit divisor nor the range's ends apply to a
// heading.
void avnHUDHeadingScaleClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    drawTape(painter, avnWrapDegrees(context.own.info->objGetHeading() * kDegreesPerRadian));
}

void avnHUDAirspeedScaleClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    drawTape(painter, reading(context.own.value(FloatValue::Airspeed)));
}

avnHUDAltitudeScaleClass::avnHUDAltitudeScaleClass(const avnHUDSection& section)
    : avnHUDTapeClass{section, Kind::Altitude},
      m_Source{section.flag(L"RadarAltitude") ? FloatValue::HeightAboveGround : FloatValue::Altitude},
      m_HasMovingCaret{section.flag(L"MovingCaret")}
{}

// The caret gets the altitude as the engine gives it, along with the range; `reading` divides and
// limits it for the tape alone.
void avnHUDAltitudeScaleClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    const float altitude = context.own.value(m_Source);
    if (m_HasMovingCaret)
        avnDrawMovingCaret(painter, altitude, m_Range);
    else
        drawTape(painter, reading(altitude));
}

avnHUDVerticalVelocityScaleClass::avnHUDVerticalVelocityScaleClass(const avnHUDSection& section)
    : avnHUDScaleClass{section}, m_HasMovingCaret{section.flag(L"MovingCaret")}
{}

void avnHUDVerticalVelocityScaleClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (m_HasMovingCaret)
        avnDrawMovingCaret(painter, context.own.velocity.z, m_Range);
    else
        avnDrawMovingScale(painter, context.own.velocity.z);
}

void avnHUDVerticalVelocityScaleClass::avnDrawMovingScale(avnHUDPainter& painter, float value) const
{
    m_Image.draw(painter);
    // A value with no place on the range leaves the image without its scale. A place of 0.25 on an
    // image 200 pixels high moves the scale up by 50.
    if (const std::optional<float> place = m_Range.placeOf(value * m_UnitDivisor))
        m_Scale.draw(painter, {0, -*place * m_Image.size.y});
}

avnHUDRadarRangeScaleClass::avnHUDRadarRangeScaleClass(const avnHUDSection& section)
    : avnHUDScaleClass{section},
      m_WeaponRange{section.flag(L"ShowWeaponRange") ? section.sprite(L"WeaponRange") : avnHUDSprite{}},
      m_EndsAtRangeSetting{section.flag(L"UseRadarRangeScale")}
{}

void avnHUDRadarRangeScaleClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (!context.target)
        return;
    // A copy, since the limit below changes with the radar's setting and must not alter the range
    // read from the section.
    avnScaleRange range = m_Range;
    if (m_EndsAtRangeSetting)
        range.maximum = std::min(range.maximum, context.avionics.fltGetRangeSetting() * m_UnitDivisor);

    avnDrawMovingCaret(painter, context.avionics.fltGetLockedTargetRange(), range);
    // The limits use the same shortened range as the target's caret, so that the marks can be
    // compared.
    for (FloatValue limit : {FloatValue::MaxLaunchRange, FloatValue::MinLaunchRange})
        drawCaret(painter, m_WeaponRange, context.own.value(limit), range);
}

void avnHUDClosureRateScaleClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    if (context.target)
        avnDrawMovingCaret(painter, context.avionics.fltGetLockedTargetClosure(), m_Range);
}
