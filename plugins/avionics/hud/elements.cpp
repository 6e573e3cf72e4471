/*
 * Supplies the shared drawing behind the symbols: images, scales with carets, and lines of text.
 * Sizes and offsets are converted for the display when a section is read, so drawing only has to
 * place them. A scale turns a value into the unit shown, then into a place along its range, then
 * into a pixel shift for the caret. Numbers are formatted into a fixed buffer and go through
 * drawText.
 */
#include "plugins/avionics/hud/elements.h"

#include "plugins/support/geometry/scalars.h"

avnHUDSprite avnHUDSection::sprite(const wchar_t* prefix) const
{
    return {.texture = texture(iniName(L"%sImageFilename", prefix)),
            .size = size(iniName(L"%sImageSize", prefix)),
            .offset = offset(iniName(L"%sImagePosition", prefix))};
}

void avnHUDImageClass::avnDrawTexture(avnHUDPainter& painter, const avnTexture& texture) const
{
    painter.avnDrawHUDQuad(imagePoint(painter), texture.handle(), m_Image.size);
}

void avnHUDImageClass::avnDrawAtDirection(avnHUDPainter& painter, const Vector3& direction, bool clamp) const
{
    // The y axis points ahead. A direction abeam or behind is not drawn, even with clamp.
    if (!(direction.y > 0))
        return;
    Vector2 point = painter.geometry().project(direction);
    if (clamp) {
        const gfxViewport& edges = painter.geometry().viewport;
        // Each axis is held on its own, so the symbol slides along the edge: in a viewport 1024
        // wide, (1300, 400) becomes (1024, 400).
        point = {geoClamp(edges.left, edges.right, point.x), geoClamp(edges.top, edges.bottom, point.y)};
    }
    painter.avnDrawHUDQuad(point, m_Image.texture.handle(), m_Image.size);
}

void avnHUDImageClass::avnDrawAtWorldPosition(avnHUDPainter& painter, const avnHUDAircraft& own,
                                              const WorldPosition& position, bool clamp) const
{
    avnDrawAtDirection(painter, geoRotate(position - own.position, own.orientation), clamp);
}

std::optional<float> avnScaleRange::placeOf(float value) const
{
    // Equal ends would make the division below one by zero. On a scale from 0 to 400, a value of
    // 300 gives 0.25, and 500 stops at 0.5.
    if (maximum == minimum)
        return std::nullopt;
    return (geoClamp(minimum, maximum, value) - minimum) / (maximum - minimum) - 0.5f;
}

avnHUDScaleClass::avnHUDScaleClass(const avnHUDSection& section)
    : avnHUDImageClass{section},
      m_Scale{section.sprite(L"Scale")},
      m_UnitDivisor{1 / section.unitFactor(L"DisplayUnit")},
      m_Range{.minimum = section.number(L"MinValue"), .maximum = section.number(L"MaxValue")},
      m_ScaleMultiplier{section.number(L"ScaleMultiplier", 0.9f)}
{}

std::optional<float> avnHUDScaleClass::avnGetCaretOffset(float value, const avnScaleRange& range) const
{
    const std::optional<float> place = range.placeOf(value * m_UnitDivisor);
    // Negated because screen y grows downward. A place of 0.25 on a scale image 200 pixels high,
    // with a multiplier of 0.9, gives -45, which is above the middle.
    return place ? std::optional{-*place * m_ScaleMultiplier * m_Scale.size.y} : std::nullopt;
}

void avnHUDScaleClass::drawCaret(avnHUDPainter& painter, const avnHUDSprite& caret, float value,
                                 const avnScaleRange& range) const
{
    // The shift adds to the caret's own offset. On a scale without extent the caret is left out.
    if (const std::optional<float> offset = avnGetCaretOffset(value, range))
        caret.draw(painter, {0, *offset});
}

void avnHUDScaleClass::avnDrawMovingCaret(avnHUDPainter& painter, float value, const avnScaleRange& range) const
{
    // Drawn first, so that the caret lies over it, and drawn even when there is no caret to show.
    m_Scale.draw(painter);
    drawCaret(painter, m_Image, value, range);
}

avnHUDTextClass::avnHUDTextClass(const avnHUDSection& section)
    : m_Offset{section.offset(L"TextPosition")},
      m_Alignment{section.alignment()},
      m_Text{section.text(L"Text")},
      m_Style{avnReadValueStyle(section)}
{}

void avnHUDTextClass::drawText(avnHUDPainter& painter, const wchar_t* text) const
{
    if (strIsEmpty(text))
        return;
    painter.beginText();
    painter.putText(text, painter.geometry().pointAt(m_Offset), m_Alignment);
    painter.endText();
}

void avnHUDTextClass::drawValue(avnHUDPainter& painter, float value) const
{
    avnHUDLine text;
    avnFormatValueText(text, value, m_Style);
    drawText(painter, text);
}

void avnHUDTextClass::drawCount(avnHUDPainter& painter, int count) const
{
    avnHUDLine text;
    m_Style.format.print(text, count, L"%d");
    drawText(painter, text);
}

void avnHUDTargetTextClass::avnDraw(avnHUDContext& context, avnHUDPainter& painter)
{
    // The buffer starts with the text for no target, which stays unless a target's value is
    // written over it.
    avnHUDLine text{m_NoTargetText.view()};
    if (context.target)
        avnGetTargetValue(context, text);
    drawText(painter, text);
}
