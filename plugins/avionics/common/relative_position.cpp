/*
 * Turns world positions and orientations into ranges, bearings and aspect angles, and an aspect
 * into display text. The angles all come from atan2 on the horizontal part of an offset, and the
 * bearings and the aspect are then wrapped into a fixed range. An aspect computed here is what the
 * labels expect: its sign picks the side and its size the number.
 */
#include "plugins/avionics/common/relative_position.h"

#include "engine/object_detect.h"
#include "engine/object_motion.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

constexpr float kTailWithinDegrees = 0.5f;
constexpr float kHeadBeyondDegrees = 175.5f;

// With x before y, atan2 measures from the y axis towards x: (0, 1) gives 0 and (1, 0) gives pi/2.
// Height plays no part.
float azimuthOf(const Vector3& offset)
{
    return std::atan2(offset.x, offset.y);
}

} // namespace

WorldPosition avnPositionOf(objIObjectCoreClass& object)
{
    WorldPosition position{};
    object.objGetPosition(&position);
    return position;
}

std::optional<WorldPosition> avnDetectPositionOf(objIObjectDetectClass* object)
{
    if (!object)
        return std::nullopt;
    WorldPosition position{};
    object->objGetDetectPosition(&position);
    return position;
}

avnPolar avnToPolar(Vector2 offset, float heading)
{
    const Vector2 turned = geoRotate2D(offset, heading);
    return {.azimuth = std::atan2(turned.x, turned.y), .range = geo2Length(turned)};
}

float avnGroundDistance(const WorldPosition& from, const WorldPosition& to)
{
    const Vector3 offset = to - from;
    return geo2Length({offset.x, offset.y});
}

float avnBearing(const WorldPosition& from, const WorldPosition& to)
{
    return avnWrapRadians(azimuthOf(to - from));
}

float avnBearingDegrees(const WorldPosition& from, const WorldPosition& to)
{
    // An offset of (-1, 0) gives -90, which wraps to 270.
    return avnWrapDegrees(azimuthOf(to - from) * kDegreesPerRadian);
}

float avnAspectDegrees(const WorldPosition& own, const WorldPosition& target, const Matrix3& targetOrientation)
{
    // This is the azimuth of the own aircraft in the target's axes, less 180. Dead astern 180
    // becomes 0, on the left 270 becomes 90, on the right 90 becomes -90, and dead ahead 0 becomes
    // -180.
    return avnWrapDegrees(azimuthOf(geoRotate(own - target, targetOrientation)) * kDegreesPerRadian) - 180;
}

avnAspectLabels::avnAspectLabels(const avnSection& section, size_t longest)
    : m_Head{section.text(L"HeadText").view().substr(0, longest)},
      m_Tail{section.text(L"TailText").view().substr(0, longest)},
      m_Left{section.text(L"LeftText").view().substr(0, longest)},
      m_Right{section.text(L"RightText").view().substr(0, longest)}
{}

void avnAspectLabels::print(TextBuffer out, float aspectDegrees, const avnTextFormat& format, float digitScale) const
{
    const float size = std::fabs(aspectDegrees);
    // An empty label counts as none, so the number is printed even right astern or ahead.
    if (size < kTailWithinDegrees && !m_Tail.empty()) {
        strCopy(out, m_Tail);
    } else if (size > kHeadBeyondDegrees && !m_Head.empty()) {
        strCopy(out, m_Head);
    } else {
        // The sign survives only in the label: -42.3 at scale 1 gives 42 and the right label,
        // while exactly 0 takes the left one.
        const int shown = avnRound(size * digitScale);
        if (!format.tryPrint(out, static_cast<double>(shown)))
            avnFormatText(out, L"%d", shown);
        strAppend(out, (aspectDegrees < 0 ? m_Right : m_Left).c_str());
    }
}
