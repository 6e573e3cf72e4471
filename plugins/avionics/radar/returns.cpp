/*
 * Works out how strongly an object answers the radar. avnRadarSight measures where the object
 * lies, and the search and track returns start from the radar equation, reduce the result for
 * ground clutter and jamming, and compare it with the display's minReturn. Below the realistic
 * level a fixed return replaces the calculation. The radar's state is read here and not changed.
 */
#include "plugins/avionics/radar/returns.h"

#include "plugins/avionics/common/relative_position.h"
#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

constexpr float kStrongestReturn = 120;
// The square of the sine of 15 degrees.
constexpr float kSteepLookDown = 0.0669873f;
constexpr float kClutterHeight = 1000;

/// Whether the target is seen against the ground.
bool avnRadarLookDown(const avnSighting& target, objIObjectInfoClass& info)
{
    // The offset points from the antenna to the target, so drop is positive for a target below.
    // Squares save a root: at a distance of 1000 the angle test needs a drop of more than about
    // 259. A lower target near the ground counts at any angle.
    const float drop = -target.offset.z;
    return drop > 0 && (target.distanceSquared * kSteepLookDown < drop * drop ||
                        info.objGetFloatValue(FloatValue::HeightAboveGround) < kClutterHeight);
}

/// True when the target is clear of the notch: fast enough along the line of sight to be told from the ground.
bool avnRadarNotch(const avnSighting& target, float minimumSpeed)
{
    // Stays zero for an object without the core interface, which then counts as standing still.
    Vector3 velocity{};
    if (auto* core = objQueryInterface<objIObjectCoreClass>(&target.object))
        core->objGetVelocity(&velocity);
    // Approaching and receding count alike, and the radar's own speed plays no part. With a
    // minimum of 33.44, a target at speed 200 flying 80 degrees off the line of sight has 34.7 and
    // is clear; at 85 degrees it has 17.4 and is lost.
    return std::fabs(geoDot(velocity, geoNormalize(target.offset))) > minimumSpeed;
}

/// An aircraft fades out between three times the least altitude and that altitude.
float avnRadarGroundFade(float strength, float minAltitude, objIObjectInfoClass& aircraft)
{
    const float height = aircraft.objGetFloatValue(FloatValue::HeightAboveGround);
    if (height < minAltitude)
        return 0;
    // With a least altitude of 50, a height of 100 leaves half the strength, and 150 leaves all of
    // it.
    return height < 3 * minAltitude ? strength * (height - minAltitude) * 0.5f / minAltitude : strength;
}

float returnThroughClutter(const avnEngine& engine, const avnRadarState& radar, const avnSighting& target,
                           float constant)
{
    const float crossSection = target.detect.objGetRadarCrossSection(radar.radarPosition);
    const float strength = avnRadarReturnStrength(target.distanceSquared, crossSection, constant);
    auto* info = objQueryInterface<objIObjectInfoClass>(&target.object);
    // Without the info interface no height can be read, and the target counts as seen against the
    // sky.
    if (!info || !avnRadarLookDown(target, *info))
        return strength;

    const avnDetectionLimits& limits = radar.displaySettings().detection;
    if (!avnRadarNotch(target, limits.minimumSpeed))
        return 0;
    // Objects without the air flag do not fade, or targets on the ground would vanish for their
    // height alone.
    const bool fades = limits.minAltitude > 0 && strength > 0 && (target.object.objGetFlags() & engine.flags.air);
    return fades ? avnRadarGroundFade(strength, limits.minAltitude, *info) : strength;
}

float avnRadarTrackJamming(float strength, const WorldPosition& radar, objIObjectDetectClass& target)
{
    return strength > 0 && target.objIsJamming() ? strength - target.objGetDetectValueI(radar) : strength;
}

std::optional<float> unlessTooWeak(const avnRadarState& radar, float strength)
{
    // A return equal to minReturn is still seen, so a limit of 0 lets a return of 0 through.
    return radar.displaySettings().detection.minReturn <= strength ? std::optional{strength} : std::nullopt;
}

} // namespace

std::optional<avnSighting> avnRadarSight(const avnEngine& engine, const avnRadarState& radar, objIObjectClass& object)
{
    auto* detect = objQueryInterface<objIObjectDetectClass>(&object);
    const auto position = avnDetectPositionOf(detect);
    if (!position || !engine.world->wldCheckPosition(*position))
        return std::nullopt;
    const Vector3 offset = *position - radar.radarPosition;
    return avnSighting{object, *detect, *position, offset, geoDot(offset, offset)};
}

float avnRadarReturnStrength(float distanceSquared, float crossSection, float constant)
{
    float strength = crossSection * constant;
    // Within a distance of 1 the division is left out, which also avoids dividing by zero. Beyond
    // it, half the distance gives 16 times the return, up to the cap.
    if (distanceSquared > 1)
        strength /= distanceSquared * distanceSquared;
    return strength > 0 ? geoMin(strength, kStrongestReturn) : 0;
}

std::optional<float> avnRadarSearchReturn(const avnEngine& engine, const avnRadarState& radar,
                                          const avnSighting& target)
{
    if (engine.level != AvionicsLevel::Realistic)
        return unlessTooWeak(radar, kFullReturn);
    float strength = returnThroughClutter(engine, radar, target, radar.displaySettings().searchConstant);
    if (strength > 0 && target.detect.objIsJamming())
        strength -= target.detect.objGetJammingStrength(radar.radarPosition);
    return unlessTooWeak(radar, strength);
}

std::optional<float> avnRadarTrackReturn(const avnEngine& engine, const avnRadarState& radar, const avnSighting& target)
{
    // Unlike the search, a track at these levels is not compared with minReturn, so it cannot fail
    // for weakness.
    if (engine.level != AvionicsLevel::Realistic)
        return kFullReturn;
    const float strength = returnThroughClutter(engine, radar, target, radar.displaySettings().trackConstant);
    return unlessTooWeak(radar, avnRadarTrackJamming(strength, radar.radarPosition, target.detect));
}
