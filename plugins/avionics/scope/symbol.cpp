/*
 * Holds what the radar symbols share: reading a section, finding the position, and drawing an
 * image, a text or a formatted value. A derived draw may set m_Position first. drawImage,
 * avnDrawImageRotated and drawText then run avnApplyPosition, which overrides a coordinate only
 * where its rule applies, and hand the result to the canvas. Values pass through avnFormatValue,
 * which applies the unit and the dropped digits, on their way to drawText.
 */
#include "plugins/avionics/scope/symbol.h"

#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

struct Resolution
{
    int step;
    const wchar_t* separatedFormat; ///< for the sign, the thousands, the separator and the steps that are left
};

// By the number of digits dropped.
constexpr Resolution kResolutions[] = {
    {1, L"%s%d%s%03d"}, {10, L"%s%d%s%02d"}, {100, L"%s%d%s%01d"}, {1000, L"%s%d%s"}};

/// The position, from 1, of the first of these keys that is true; 0 when none is.
int firstSet(const avnSection& section, std::initializer_list<const wchar_t*> keys)
{
    // The order decides when several keys are true: with the second and third set, the result is
    // 2.
    const auto key = std::ranges::find_if(keys, [&](const wchar_t* name) { return section.flag(name); });
    return key == keys.end() ? 0 : static_cast<int>(key - keys.begin()) + 1;
}

} // namespace

// The keys must keep the order of the enumerators, since the result of firstSet becomes the rule
// directly: YOffsetRange is second, gives 2, and so means LockedRange. m_ConfiguredPosition keeps
// the file's offset, because drawing overwrites m_Position.
RadarElementClass::RadarElementClass(const avnSymbolSource& source)
    : m_XRule{firstSet(source.section, {L"XOffsetTarget", L"XOffsetAzimuth"})},
      m_YRule{firstSet(source.section, {L"YOffsetTarget", L"YOffsetRange", L"YOffsetElevation"})},
      m_Position{source.section.vector2(L"Position")},
      m_ConfiguredPosition{m_Position}
{}

void RadarElementClass::avnApplyPosition(const avnScopeFrame& frame)
{
    const avnRadarState& radar = frame.radar;
    // The selected contact counts only under a lock. Without one, a Target rule leaves its
    // coordinate as it was.
    const avnRadarContact* target = frame.isLocked() ? radar.contacts.selected() : nullptr;

    if (m_XRule == XRule::Target && target)
        m_Position.x = frame.mapping.avnScopeXNormalized(target->azimuth) + m_ConfiguredPosition.x;
    else if (m_XRule == XRule::Antenna)
        m_Position.x = frame.mapping.avnScopeXNormalized(radar.antenna.azimuth) + m_ConfiguredPosition.x;

    if (m_YRule == YRule::Target && target)
        m_Position.y = frame.mapping.avnScopeYNormalized(target->range);
    else if (m_YRule == YRule::LockedRange)
        m_Position.y = frame.mapping.avnScopeYNormalized(radar.lockedRange) + m_ConfiguredPosition.y;
    else if (m_YRule == YRule::Elevation)
        m_Position.y = frame.elevationScale * radar.targetElevation + m_ConfiguredPosition.y;
}

RadarImageClass::RadarImageClass(const avnSymbolSource& source)
    : RadarElementClass{source}, m_ImageSize{source.section.number(L"ImageSize")}
{
    // Without a positive size no texture is loaded here and RotationAngle is not read.
    if (m_ImageSize > 0) {
        m_Texture = source.texture(L"TextureName");
        // Radians, unlike the other angles of the file.
        m_RotationAngle = source.section.number(L"RotationAngle");
        m_Rotated = std::fabs(m_RotationAngle) > kNegligible;
    }
}

void RadarImageClass::drawImage(const avnScopeFrame& frame, const avnTexture& texture)
{
    // Angle 0 leaves just the configured rotation, which avnDrawImageRotated adds. That method
    // applies the position itself.
    if (m_Rotated)
        return avnDrawImageRotated(frame, texture, 0, m_ImageSize);
    avnApplyPosition(frame);
    frame.canvas.avnDrawTexturedQuad(texture.handle(), m_Position, {m_ImageSize, m_ImageSize});
}

void RadarImageClass::avnDrawImageRotated(const avnScopeFrame& frame, const avnTexture& texture, float angle,
                                          float size)
{
    avnApplyPosition(frame);
    frame.canvas.avnDrawRotatedQuad(texture.handle(), m_Position, {size, size},
                                    m_Rotated ? angle + m_RotationAngle : angle);
}

RadarTextClass::RadarTextClass(const avnSymbolSource& source)
    : RadarElementClass{source}, m_Text{source.section.text(L"Text").view()}, m_Alignment{source.section.alignment()}
{}

void RadarTextClass::drawText(const avnScopeFrame& frame, const wchar_t* text)
{
    avnApplyPosition(frame);
    frame.canvas.avnDrawText(m_Position, text, m_Alignment);
}

RadarTargetTextClass::RadarTargetTextClass(const avnSymbolSource& source)
    : RadarTextClass{source},
      m_Format{source.section, L"TextFormat", avnEmptyFormat::MeansNoText},
      m_UnitScale{1 / source.section.unitFactor(L"DisplayUnit")},
      m_DroppedDigits{firstSet(source.section, {L"ShowOnlyTens", L"ShowOnlyHundreds", L"ShowOnlyThousands"})},
      m_NoTargetText{source.section.text(L"NoTargetText").view()}
{
    // The presence of the key selects the grouped form in avnFormatValue, which doesn't use
    // m_Format.
    if (source.section.has(L"ThousandsSeparator"))
        m_Separator.emplace(source.section.text(L"ThousandsSeparator").view());
}

void RadarTargetTextClass::avnDraw(const avnScopeFrame& frame)
{
    // NoTargetText serves both cases: no lock, and a lock whose value can't be had.
    if (const auto text = frame.isLocked() ? avnGetTargetValue(frame) : std::nullopt)
        drawText(frame, *text);
    else if (!m_NoTargetText.empty())
        drawText(frame, m_NoTargetText);
}

avnSymbolText RadarTargetTextClass::avnFormatValue(float value) const
{
    const float inUnits = value * m_UnitScale;
    avnSymbolText text;
    if (m_Separator) {
        // With a comma as separator and hundreds shown, -12345.6 is cut to 12345, then split into
        // 12 and 345 / 100 = 3, which prints as -12,3.
        const auto [step, format] = kResolutions[m_DroppedDigits];
        const int whole = truncateTo<int>(std::fabs(inUnits));
        // A value too small to leave a digit gets no minus sign: -40 in hundreds is below the step
        // of 100.
        const wchar_t* sign = inUnits < 0 && whole >= step ? L"-" : L"";
        // In thousands the format has no place for the last argument, which is then ignored.
        avnFormatText(text, format, sign, whole / 1000, m_Separator->view(), whole % 1000 / step);
    } else {
        m_Format.print(text, inUnits * digitScale(), kWholeNumberFormat);
    }
    return text;
}

float RadarTargetTextClass::digitScale() const
{
    // Must be a float division: in integers, a step of 10 would give 0.
    return 1.0f / kResolutions[m_DroppedDigits].step;
}
