#pragma once

#include "engine/vector.h"
#include "plugins/avionics/common/text_format.h"

class objIObjectCoreClass;
class objIObjectDetectClass;

// How two things lie to each other, as the radar scope and the head-up display both show it.

WorldPosition avnPositionOf(objIObjectCoreClass& object);
/// Where sensors see an object; nothing for one without that interface.
std::optional<WorldPosition> avnDetectPositionOf(objIObjectDetectClass* object);

/// A place seen from above: radians to the right of the nose, and metres along the ground.
struct avnPolar
{
    float azimuth;
    float range;
};

/// Where an offset in world axes lies for an aircraft on that heading.
avnPolar avnToPolar(Vector2 offset, float heading);

float avnGroundDistance(const WorldPosition& from, const WorldPosition& to);
/// From 0 to just below 2 pi.
float avnBearing(const WorldPosition& from, const WorldPosition& to);
/// From 0 to just below 360.
float avnBearingDegrees(const WorldPosition& from, const WorldPosition& to);

/// 0 right behind the target and 180 either way right ahead of it; positive on its left side.
float avnAspectDegrees(const WorldPosition& own, const WorldPosition& target, const Matrix3& targetOrientation);

/// Puts an aspect into words: the keys HeadText, TailText, LeftText and RightText.
class avnAspectLabels
{
public:
    /// Each label is cut to `longest` characters.
    avnAspectLabels(const avnSection& section, size_t longest);

    /// The tail or head label where one applies; else the angle times `digitScale`, rounded, and the side's label.
    void print(TextBuffer out, float aspectDegrees, const avnTextFormat& format, float digitScale = 1) const;

private:
    std::wstring m_Head;
    std::wstring m_Tail;
    std::wstring m_Left;
    std::wstring m_Right;
};
