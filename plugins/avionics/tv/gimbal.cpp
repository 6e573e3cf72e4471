#include "plugins/avionics/tv/gimbal.h"

#include "plugins/support/geometry/scalars.h"
#include "plugins/support/geometry/vectors.h"

namespace {

// Errors, as parts of the field of view.
constexpr float kSlowDownWithin = 0.0625f;
constexpr float kWanderOnWithin = 0.0125f;
constexpr float kLockWithin = 0.0025f;

// The least rates close to the target, in fields of view a second.
constexpr float kSlowestApproach = kSlowDownWithin * 5;
constexpr float kSlowestSearch = 0.005f;

constexpr float kLockedRateFactor = 10;
constexpr float kLongestWanderSeconds = 10;
constexpr float kLeastUprightness = 0.8f;
constexpr float kSteadyRate = 0.1f;

geoDirection withinLimits(geoDirection direction, const avnCameraMount& mount)
{
    return {.azimuth = geoClamp(mount.lowest.azimuth, mount.highest.azimuth, direction.azimuth),
            .elevation = geoClamp(mount.lowest.elevation, mount.highest.elevation, direction.elevation)};
}

// The arc cosine of the dot product would be too coarse: in single precision its smallest step is more than the error
// within which a narrow camera locks.
float angleBetween(const Vector3& a, const Vector3& b)
{
    return std::atan2(geoLength(geoCross(a, b)), geoDot(a, b));
}

/// From 1 in steady flight down to 0 in an aircraft that turns too fast for a camera to be steered by hand.
float steadiness(const Vector3& rates)
{
    const float shake = std::fabs(rates.x) + std::fabs(rates.y) + std::fabs(rates.z);
    return shake > kSteadyRate ? geoMax(0, 1 - (shake - kSteadyRate) * 10) : 1;
}

} // namespace

void avnGimbal::reset(geoDirection direction)
{
    m_Direction = direction;
    unlock();
}

void avnGimbal::unlock()
{
    m_Locked = m_Near = false;
    m_PreviousTarget.reset();
}

// A frame changes the lock, the near flag and the wander here alone, in the order in which they depend on each other.
Matrix3 avnGimbal::update(const avnCameraMount& mount, const avnGimbalDemand& demand, float dt, rndIRandomClass& random)
{
    std::optional<geoDirection> target;
    if (demand.lineOfSight)
        target = withinLimits(geoDirectionAngles(*demand.lineOfSight), mount);
    geoDirection aim = target.value_or(mount.rest);
    if (target && demand.searching) {
        m_Locked = false;
        m_WanderTime += dt;
        aim = {.azimuth = aim.azimuth + m_Wander.azimuth, .elevation = aim.elevation + m_Wander.elevation};
    }

    Step step{.outcome = Step::Outcome::Held, .reached = {}, .error = 0, .isNear = false};
    if (mount.trackRate > 0) {
        if (target)
            feedForward(*target, demand.uprightness);
        step = slew(mount, demand, aim, dt);
    } else {
        // Without a rate it is there at once.
        m_Direction = aim;
    }
    m_Near = step.isNear;

    switch (step.outcome) {
    case Step::Outcome::Held:
        break;
    case Step::Outcome::Arrived:
        // Only a camera that follows the target itself snaps onto its aim and locks; a search stays where it is.
        if (!demand.searching) {
            m_Direction = aim;
            m_Locked = true;
        }
        break;
    case Step::Outcome::UnderWay:
        m_Direction = geoDirectionAngles(step.reached);
        break;
    }
    if (step.outcome != Step::Outcome::Held &&
        (m_WanderTime >= kLongestWanderSeconds || step.error < mount.fieldOfView * kWanderOnWithin))
        drawWander(target.value_or(mount.rest), mount.fieldOfView, random);
    m_PreviousTarget = target;

    // A camera that stands at or beyond the vertical has an azimuth that its line of sight would not tell.
    return step.outcome == Step::Outcome::UnderWay
               ? geoFrameFromDirection(step.reached)
               : geoRotateAxes(geoTurnAxes(kIdentityMatrix, m_Direction.azimuth), m_Direction.elevation);
}

// Near level flight the picture is stabilised: the camera follows the target's drift without using up its track rate.
void avnGimbal::feedForward(geoDirection target, float uprightness)
{
    if (!m_PreviousTarget || !(uprightness > kLeastUprightness))
        return;
    const float share = (uprightness - kLeastUprightness) * 5;
    m_Direction.azimuth += share * geoWrapPi(target.azimuth - m_PreviousTarget->azimuth);
    m_Direction.elevation += share * (target.elevation - m_PreviousTarget->elevation);
}

avnGimbal::Step avnGimbal::slew(const avnCameraMount& mount, const avnGimbalDemand& demand, geoDirection aim,
                                float dt) const
{
    const Vector3 from = geoFromAngles(m_Direction.azimuth, m_Direction.elevation);
    const Vector3 to = geoFromAngles(aim.azimuth, aim.elevation);
    const float error = angleBetween(from, to);
    const Rate rate = slewRate(mount, demand, error);
    const float share = demand.searching ? steadiness(demand.aircraftRates) : 1;
    Step step{.outcome = Step::Outcome::Held, .reached = from, .error = error, .isNear = rate.isNear};
    if (!(rate.perSecond > 0 && share > 0))
        return step;

    const float reach = rate.perSecond * dt;
    if (reach >= error || error <= mount.fieldOfView * kLockWithin) {
        step.outcome = Step::Outcome::Arrived;
    } else {
        step.outcome = Step::Outcome::UnderWay;
        step.reached = from + (to - from) * (share * reach / error);
    }
    return step;
}

avnGimbal::Rate avnGimbal::slewRate(const avnCameraMount& mount, const avnGimbalDemand& demand, float error) const
{
    if (m_Locked)
        return {mount.trackRate * kLockedRateFactor, false};
    const float slowDownWithin = mount.fieldOfView * kSlowDownWithin;
    if (!demand.lineOfSight || !(error < slowDownWithin))
        return {mount.trackRate, false};

    const float part = error / slowDownWithin;
    const float rate = mount.trackRate * part * part;
    if (demand.searching)
        return {geoMax(rate * m_WanderTime * 0.1f, mount.fieldOfView * kSlowestSearch), true};
    return {geoMax(rate, mount.fieldOfView * kSlowestApproach), false};
}

void avnGimbal::drawWander(geoDirection target, float fieldOfView, rndIRandomClass& random)
{
    const auto overshoot = [&](float from, float to) {
        const float miss = random.rndGetFloat(fieldOfView * kWanderOnWithin * 1.5f) + fieldOfView * kLockWithin;
        return from < to ? miss : -miss;
    };
    m_Wander.elevation = overshoot(m_Direction.elevation, target.elevation) / 2;
    m_Wander.azimuth = overshoot(m_Direction.azimuth, target.azimuth);
    m_WanderTime = 0;
}
