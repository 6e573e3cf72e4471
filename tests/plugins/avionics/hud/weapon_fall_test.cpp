#include "plugins/avionics/hud/weapon_fall.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/vectors.h"
#include "standin/world/environment.h"
#include "standin/world/type_lists.h"
#include "tests/support/vector_matchers.h"

#include <random>

namespace {

using standin::standardAirDensity;
using standin::standardSpeedOfSound;

constexpr float kGravity = 9.81f;

/// The time in which a body that starts `height` up, climbing at `climb`, comes down in a vacuum.
float vacuumFallTime(float height, float climb)
{
    return (climb + std::sqrt(climb * climb + 2 * kGravity * height)) / kGravity;
}

/// Newton's law by the midpoint rule in steps of a millisecond, until the target's height or `longest` seconds.
/// `force` gives the acceleration besides gravity from the time, the altitude and the velocity.
template <typename Force>
Vector3 integrate(const WeaponRelease& release, Force force, float longest = 1000)
{
    constexpr float kStep = 0.001f;
    WorldPosition position{0, 0, release.height};
    Vector3 velocity = release.velocity;
    for (int step = 0; position.z > release.targetHeight && step * kStep < longest; ++step) {
        const auto acceleration = [&](const Vector3& at) {
            return force((step + 0.5f) * kStep, static_cast<float>(position.z), at) + Vector3{0, 0, -kGravity};
        };
        const Vector3 midway = velocity + acceleration(velocity) * (kStep / 2);
        position = position + midway * kStep;
        velocity += acceleration(midway) * kStep;
    }
    return position - WorldPosition{0, 0, release.targetHeight};
}

Vector3 drag(float altitude, const Vector3& velocity, float areaPerMass, float coefficient)
{
    return velocity * (-0.5f * standardAirDensity(altitude) * geoLength(velocity) * areaPerMass * coefficient);
}

/// The distance between the two on the ground, as a share of how far the true one lies from the release.
float missShare(Vector2 solved, const Vector3& truth)
{
    return geo2Length(solved - Vector2{truth.x, truth.y}) / geo2Length({truth.x, truth.y});
}

struct WeaponFall : testing::Test
{
    standin::Environment environment;
    const Airspace air{environment, kGravity};
    standin::BulletData dragLaw;
    GunAmmunitionRecord shell{};
    WeaponRecord bomb{};
    WeaponRecord rocket{};

    WeaponFall()
    {
        shell.muzzleSpeed = 1000;
        shell.mass = 0.1f;
        shell.dragArea = 0.0002f;
        bomb.mass = 250;
        bomb.referenceArea = 0.06f;
        bomb.subsonicDragCoefficient = 0.3f;
        rocket.mass = 10;
        rocket.referenceArea = 0.004f;
        rocket.subsonicDragCoefficient = 0.4f;
        rocket.baseDragFactor = 0.7f;
        rocket.launchTime = 0.1f;
        rocket.burnTime = 1.5f;
        rocket.burnAcceleration = 30;
    }
};

// A step of dt moves the weapon as if it had been thrown down with a further g dt. That ends a level release one step
// early, and a loft, which flies at most twice as long as it falls, less than two.
TEST_F(WeaponFall, ABombInAVacuumLandsWithinTwoStepsShortOfTheParabola)
{
    environment.airDensity = 0;
    for (const WeaponRelease& release : {WeaponRelease{1000, 0, {0, 200, 0}}, WeaponRelease{5500, 500, {150, 0, -150}},
                                         WeaponRelease{100, -50, {-120, 160, 140}}}) {
        const float height = release.height - release.targetHeight;
        const float step = std::max(0.05f, vacuumFallTime(height, 0) / 100);
        const Vector2 ground{release.velocity.x, release.velocity.y};

        const Vector2 impact = avnBombImpact(air, release, bomb);

        const float time = geo2Length(impact) / geo2Length(ground);
        EXPECT_NEAR(time, vacuumFallTime(height, release.velocity.z) - step, step) << height;
        EXPECT_LT(geo2Length(impact - ground * time), 0.01f) << height;
    }
}

// The early end costs 1% of the range, and running ahead by the speed lost times one step another 1%. Under a parachute
// each step takes a tenth off the speed, so the steps are good only to that share. On top of that, the air halfway down
// stands for the whole fall: the range lost to drag may be too large by as much as that air is denser than at the top.
TEST_F(WeaponFall, ABombInAirFollowsAFineIntegration)
{
    struct Case
    {
        WeaponRelease release;
        float area;
        float stepTolerance;
    };
    for (const auto& [release, area, stepTolerance] :
         {Case{{4000, 3000, {0, 250, 0}}, 0.6f, 0.02f}, Case{{2500, 0, {150, 150, -120}}, 0.3f, 0.02f},
          Case{{300, 0, {250, 0, 0}}, 6, 0.1f}}) {
        bomb.referenceArea = area;
        const Vector3 truth = integrate(release, [&](float, float altitude, const Vector3& velocity) {
            return drag(altitude, velocity, area / bomb.mass, bomb.subsonicDragCoefficient);
        });
        const float height = release.height - release.targetHeight;
        const Vector3 withoutAir = release.velocity * vacuumFallTime(height, release.velocity.z);
        const float lostToDrag = missShare({withoutAir.x, withoutAir.y}, truth);
        const float denser = standardAirDensity(release.height - height / 2) / standardAirDensity(release.height) - 1;
        const float tolerance = stepTolerance + lostToDrag * denser;
        ASSERT_GT(lostToDrag, 3 * tolerance) << "the air must matter";

        EXPECT_LT(missShare(avnBombImpact(air, release, bomb), truth), tolerance) << release.height;
    }
}

// Each phase has a constant acceleration. The steps of 0.05 s run ahead by the speed gained times one step, which is
// 30 m along the line of flight and so hardly moves the impact; gravity's share of it stays below 1% of the range.
TEST_F(WeaponFall, ATwoStageRocketInAVacuumFollowsTheClosedForm)
{
    environment.airDensity = 0;
    rocket.secondBurnTime = 2;
    rocket.secondBurnAcceleration = 8;
    const Vector3 nose = geoFromAngles(0.5f, -0.2f);
    const WeaponRelease release{1700, 200, nose * 200};

    Vector3 position{0, 0, 1500};
    Vector3 velocity = release.velocity;
    const auto fly = [&](float time, float thrust) {
        const Vector3 acceleration = (nose * thrust - Vector3{0, 0, 1}) * kGravity;
        position += velocity * time + acceleration * (time * time / 2);
        velocity += acceleration * time;
    };
    fly(0.1f, 0);
    fly(1.5f, 30);
    fly(2, 8);
    fly(vacuumFallTime(position.z, velocity.z), 0);

    EXPECT_LT(missShare(avnRocketImpact(air, release, rocket, nose), position), 0.01f);
}

// As for the bomb: 1% for the steps and 1% for holding the air constant over each phase.
TEST_F(WeaponFall, ARocketInAirFollowsAFineIntegration)
{
    for (const auto& [pitch, ground] : {Vector2{-0.5f, 0}, Vector2{-0.1f, 0}, Vector2{0, 3000}}) {
        const Vector3 nose = geoFromAngles(-2, pitch);
        const WeaponRelease release{ground + 900, ground, nose * 220};
        const Vector3 truth = integrate(release, [&](float time, float altitude, const Vector3& velocity) {
            const bool burns = time > 0.1f && time < 1.6f;
            const float mach = geoLength(velocity) / standardSpeedOfSound(altitude);
            const float coefficient = (burns ? avnBurnDrag : avnCoastDrag)(altitude, mach, rocket);
            return drag(altitude, velocity, 0.0004f, coefficient) + nose * (burns ? 30 * kGravity : 0);
        });

        EXPECT_LT(missShare(avnRocketImpact(air, release, rocket, nose), truth), 0.02f) << pitch;
        EXPECT_FALSE(environment.queryAltitude);
    }
}

// 2500 m at 1000 m/s are 25 steps of 0.1 s. Each moves with the speed at its end, which adds g t dt / 2 = 1.2 m of
// drop.
TEST_F(WeaponFall, ABulletInAVacuumFliesForItsTimeOrToTheGround)
{
    const float drop = kGravity * 2.5f * 2.5f / 2;
    EXPECT_THAT(avnBulletImpact(air, {600, 100, {0, 1200, 0}}, shell, nullptr, 2490),
                VectorNear({0, 3000, 500 - drop}, 1.3f));

    // Here the extra drop is 0.8 m, on a slope of one in three.
    const float time = vacuumFallTime(500, -300);
    EXPECT_THAT(avnBulletImpact(air, {600, 100, {900, 0, -300}}, shell, nullptr, 2490),
                VectorNear({900 * time, 0, 0}, 2.5f));
}

// Moving with the speed at each step's end loses half a step of the speed that the air takes, and taking the drag at
// its start about as much again: 2% of a range flown to the end of the time. Down to the ground only
// the slope counts, which a step's worth of gravity (1 m/s on a sink of 300 m/s) changes by a third of a percent.
TEST_F(WeaponFall, ABulletInAirFollowsAFineIntegration)
{
    const auto force = [&](float, float altitude, const Vector3& velocity) {
        return drag(altitude, velocity, 0.002f, 2 * 0.8f * dragLaw.dragCoefficient);
    };
    const WeaponRelease level{3000, 0, {0, 1200, 0}};
    const Vector3 flown = avnBulletImpact(air, level, shell, &dragLaw, 1000);
    EXPECT_LT(missShare({flown.x, flown.y}, integrate(level, force, 1)), 0.02f);

    const WeaponRelease diving{300, 0, {1100, 0, -400}};
    const Vector3 hit = avnBulletImpact(air, diving, shell, &dragLaw, 2000);
    EXPECT_EQ(hit.z, 0);
    EXPECT_LT(missShare({hit.x, hit.y}, integrate(diving, force)), 0.004f);
    EXPECT_FALSE(environment.queryAltitude);
}

TEST_F(WeaponFall, NothingFliesFromBelowTheTarget)
{
    const WeaponRelease below{100, 130, {0, 200, 50}};
    EXPECT_EQ(avnBombImpact(air, below, bomb), Vector2{});
    EXPECT_EQ(avnRocketImpact(air, below, rocket, {0, 1, 0}), Vector2{});
    EXPECT_EQ(avnBulletImpact(air, below, shell, &dragLaw, 1000), (Vector3{0, 0, -30}));
}

TEST_F(WeaponFall, TheDragCoefficientsByMachNumber)
{
    struct Case
    {
        float mach;
        float coasting;
        float baseDrag;
    };
    for (const auto& [mach, coasting, baseDrag] :
         {Case{0.5f, 0.4f, 0.135f}, Case{0.9f, 0.502505f, 0.16565f}, Case{1.1f, 0.60501f, 0.1963f},
          Case{2, 0.392875f, 0.1457f}, Case{5, 0.2337825f, 0.0452f}}) {
        EXPECT_NEAR(avnCoastDrag(0, mach, rocket), coasting, 1e-5) << mach;
        EXPECT_NEAR(avnBurnDrag(0, mach, rocket), coasting - 0.5714f * baseDrag, 1e-5) << mach;
    }
    EXPECT_NEAR(avnDragFactor(rocket, 10000), 0.7 * 1.06119, 1e-5);
    EXPECT_EQ(avnDragFactor(rocket, 200000), 5);
    rocket.baseDragFactor = 8;
    EXPECT_EQ(avnDragFactor(rocket, 0), 8);
}

TEST_F(WeaponFall, AnyRecordGravityAndVelocityGiveAFiniteAnswerSoon)
{
    constexpr float kOdd[] = {0, -1, 1e-30f, 1e-3f, 1e9f, -1e9f, FLT_MAX, INFINITY, -INFINITY, NAN};
    std::mt19937 random{7};
    const auto mostly = [&](float usual) { return random() % 5 ? usual : kOdd[random() % std::size(kOdd)]; };
    int dragQueries = 0;
    dragLaw.dragFactor = [&](float machSquared) { return ++dragQueries, -0.3f * std::sqrt(machSquared); };

    for (int round = 0; round < 4000; ++round) {
        WeaponRecord weapon = rocket;
        weapon.secondBurnTime = weapon.secondBurnAcceleration = 2;
        GunAmmunitionRecord ammunition = shell;
        for (float* field :
             {&weapon.mass, &weapon.referenceArea, &weapon.subsonicDragCoefficient, &weapon.baseDragFactor,
              &weapon.launchTime, &weapon.burnTime, &weapon.burnAcceleration, &weapon.secondBurnTime,
              &weapon.secondBurnAcceleration, &ammunition.muzzleSpeed, &ammunition.mass, &ammunition.dragArea})
            *field = mostly(*field);
        const Airspace odd{environment, mostly(kGravity)};
        const WeaponRelease release{mostly(2000), mostly(100), {mostly(30), mostly(200), mostly(10)}};
        dragQueries = 0;

        const Vector2 a = avnBombImpact(odd, release, weapon);
        const Vector2 b = avnRocketImpact(odd, release, weapon, {0, mostly(1), 0});
        const Vector3 c = avnBulletImpact(odd, release, ammunition, &dragLaw, mostly(1500));

        for (float value : {a.x, a.y, b.x, b.y, c.x, c.y, c.z})
            ASSERT_TRUE(std::isfinite(value)) << round;
        ASSERT_LE(dragQueries, 2000) << round;
    }
}

} // namespace
