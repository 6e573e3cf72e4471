/*
 * Supplies the value behind each text about the locked target, one method to a figure, ready
 * formatted as symbol text. Range, closure and maximum missile range are numbers that the frame
 * itself carries. The others go through the pointers of the radar lock and answer with nothing
 * when the one they need is null. Aspect differs from the rest in printing through a table of
 * labels.
 */
#include "plugins/avionics/scope/target_texts.h"

#include "plugins/support/geometry/angles.h"

namespace {

constexpr size_t kLongestAspectLabel = 15;

} // namespace

std::optional<avnSymbolText> RadarTargetRangeTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    return avnFormatValue(frame.radar.lockedRange);
}

std::optional<avnSymbolText> RadarTargetClosureTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    return avnFormatValue(frame.radar.lockedClosure);
}

std::optional<avnSymbolText> RadarTargetBearingTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    // Position comes from the core interface and heading from the info interface. Each method
    // tests the pointer it uses and does not infer one from the other.
    objIObjectCoreClass* target = frame.radar.lock.core;
    if (!target)
        return std::nullopt;
    return avnFormatValue(avnBearingDegrees(frame.radar.own.position, avnPositionOf(*target)));
}

std::optional<avnSymbolText> RadarTargetHeadingTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    objIObjectInfoClass* target = frame.radar.lock.info;
    if (!target)
        return std::nullopt;
    // Turned into degrees for the display: a heading of pi / 2 shows as 90.
    return avnFormatValue(target->objGetHeading() * kDegreesPerRadian);
}

std::optional<avnSymbolText> RadarTargetTASTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    objIObjectInfoClass* target = frame.radar.lock.info;
    if (!target)
        return std::nullopt;
    return avnFormatValue(target->objGetInfoFloatA());
}

std::optional<avnSymbolText> RadarTargetAltitudeTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    objIObjectInfoClass* target = frame.radar.lock.info;
    if (!target)
        return std::nullopt;
    return avnFormatValue(target->objGetFloatValue(FloatValue::Altitude));
}

std::optional<avnSymbolText> RadarMissileRMaxTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    // Read from the frame without a pointer to test, so whether there is a lock is not asked here.
    return avnFormatValue(frame.maxRange);
}

RadarTargetAspectTextClass::RadarTargetAspectTextClass(const avnSymbolSource& source)
    : RadarTargetTextClass{source}, m_Labels{source.section, kLongestAspectLabel}
{}

std::optional<avnSymbolText> RadarTargetAspectTextClass::avnGetTargetValue(const avnScopeFrame& frame) const
{
    objIObjectCoreClass* target = frame.radar.lock.core;
    if (!target)
        return std::nullopt;
    // Aspect depends on which way the target points as well as on where it is, so its orientation
    // is needed too.
    Matrix3 orientation{};
    target->objGetOrientation(&orientation);
    avnSymbolText text;
    m_Labels.print(text, avnAspectDegrees(frame.radar.own.position, avnPositionOf(*target), orientation), m_Format,
                   digitScale());
    return text;
}
