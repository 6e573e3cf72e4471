#include "tests/plugins/avionics/tv/tv_test.h"

#include <functional>
#include <set>

namespace {

TEST_F(TVDisplay, AcquiresATargetHoldsItAndLosesIt)
{
    start();
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());

    selectWeapon();
    standin::Object& tank = selectTarget(0, -20);
    fly(1);
    EXPECT_EQ(avionics().fltGetRadarMode(), RadarMode::Television);
    EXPECT_THAT(looks(), PointNear(0, -10, 0.2f));
    EXPECT_FALSE(avionics().fltIsTVTracking());
    EXPECT_FLOAT_EQ(gate(), 0.04f);

    // Until the seeker locks, the camera hunts about the target and the gate breathes.
    fly(2);
    std::set<float> gates;
    std::set<float> azimuths;
    for (int second = 0; second < 20; ++second) {
        fly(1);
        EXPECT_THAT(looks(), PointNear(0, -20, 0.25f));
        gates.insert(gate());
        azimuths.insert(looks().x);
    }
    EXPECT_LT(*gates.begin(), 0.033f);
    EXPECT_GT(*gates.rbegin(), 0.05f);
    EXPECT_LT(*azimuths.begin(), 0);
    EXPECT_GT(*azimuths.rbegin(), 0);

    // 3.6 times the radius of 5 m, in a picture that reaches 4000 m * tan 5 degrees to each side.
    setSeekerLocked(true);
    fly(0.25f);
    EXPECT_TRUE(avionics().fltIsTVTracking());
    EXPECT_THAT(looks(), PointNear(0, -20, 1e-3f));
    EXPECT_NEAR(gate(), 0.05144f, 1e-5f);

    // A lock follows ten times as fast, and needs no level wings for it.
    m_Own.attitude.roll = radians(60);
    fly(0.25f);
    tank.position = inDirection(1, -20);
    frame();
    EXPECT_THAT(looks(), PointNear(1, -20, 1e-3f));

    // Still selected but out of sight, the target is looked for where it was last seen, for two seconds.
    tank.missingInterfaces = {ObjectInterface::Detect};
    setSeekerLocked(false);
    fly(1.9f);
    EXPECT_FALSE(avionics().fltIsTVTracking());
    EXPECT_THAT(looks(), PointNear(1, -20, 1e-3f));
    EXPECT_FLOAT_EQ(gate(), 0.04f);
    fly(1.1f);
    EXPECT_THAT(looks(), PointNear(0.5f, -10, 0.2f));
    fly(1.5f);
    EXPECT_THAT(looks(), PointNear(0, 0, 1e-3f));
}

TEST_F(TVDisplay, ATargetThatIsNoLongerTheTargetIsForgottenAtOnce)
{
    struct Case
    {
        const char* what;
        std::function<void(standin::Object&)> change;
    };
    for (const Case& each : {
             Case{"deselected", [&](standin::Object&) { m_Own.route.selectedTargetId = kNoObject; }},
             Case{"destroyed", [&](standin::Object& tank) { m_Objects.remove(tank.id); }},
             Case{"no ground object", [&](standin::Object& tank) { tank.flags = {}; }},
         }) {
        SCOPED_TRACE(each.what);
        selectWeapon();
        setSeekerLocked(true);
        standin::Object& tank = selectTarget(1, -20);
        start();
        fly(3);
        ASSERT_TRUE(avionics().fltIsTVTracking());
        ASSERT_THAT(looks(), PointNear(1, -20, 1e-3f));

        // Unlocked, the camera goes back to rest at its track rate.
        each.change(tank);
        frame();
        EXPECT_FALSE(avionics().fltIsTVTracking());
        fly(1);
        EXPECT_THAT(looks(), PointNear(0.5f, -10, 0.2f));
    }
}

TEST_F(TVDisplay, ANewTargetIsApproachedAtTheTrackRate)
{
    selectWeapon();
    setSeekerLocked(true);
    selectTarget(0, -5);
    start();
    fly(2);

    // The camera moves along the chord to its aim, which 20 degrees away is 2 % slower than the arc.
    selectTarget(0, -30);
    fly(1);
    EXPECT_THAT(looks(), PointNear(0, -14.8f, 0.02f));
    const Matrix3 axes = cameraAxes();
    EXPECT_THAT(axes.right, VectorNear({1, 0, 0}));
    EXPECT_THAT(axes.up, VectorNear(geoCross(axes.right, axes.forward)));
    EXPECT_NEAR(geoLength(axes.forward), 1, 1e-6f);

    // An aircraft is no target for this camera.
    m_Own.route.selectedTargetId = addBandit(4000, 10).id;
    fly(6);
    EXPECT_FALSE(avionics().fltIsTVTracking());
    EXPECT_THAT(looks(), PointNear(0, 0, 1e-3f));
}

TEST_F(TVDisplay, FollowsATargetPointOfTheMission)
{
    m_Mission.targetPoints[7] = {inDirection(30, -10)};
    m_Mission.targetPoints[8] = {inDirection(-30, 0)};
    m_Own.route.targetPoint = 7;
    selectWeapon();
    setSeekerLocked(true);
    start();
    fly(4);
    EXPECT_TRUE(avionics().fltIsTVTracking());
    EXPECT_THAT(looks(), PointNear(30, -10, 1e-3f));

    for (const auto& [size, distance, expected] : {std::tuple{0.0f, 4000.0f, 0.04f},
                                                   {1.0f, 4000.0f, 0.03125f},
                                                   {80.0f, 4000.0f, 0.10287f},
                                                   {10.0f, 100.0f, 0.4f}}) {
        m_Mission.targetPoints[7] = {inDirection(30, -10, distance), size};
        frame();
        EXPECT_NEAR(gate(), expected, 1e-5f);
    }

    // Where the old point was does not throw the camera toward the next one.
    m_Own.route.targetPoint.reset();
    fly(6);
    m_Own.route.targetPoint = 8;
    frame();
    EXPECT_THAT(looks(), PointNear(-1.5f, 0, 0.01f));
}

TEST_F(TVDisplay, TheGimbalStopsAtItsLimits)
{
    m_Missile.seeker->trackRate = 0;
    selectWeapon();
    setSeekerLocked(true);
    selectTarget(-70, -55);
    start();
    frame();
    EXPECT_THAT(looks(), PointNear(-40, -40, 1e-3f));

    m_Own.attitude = {.pitch = 0, .heading = radians(-60), .roll = 0};
    frame();
    EXPECT_THAT(looks(), PointNear(-70, -40, 1e-3f));
}

TEST_F(TVDisplay, ThePictureIsStabilisedNearLevelFlight)
{
    m_Missile.seeker->gimbalLimit = 180;
    m_Missile.seeker->trackRate = 1e5f;
    selectWeapon();
    setSeekerLocked(true);
    standin::Object& tank = selectTarget(179.9f, 0);
    start();
    fly(0.1f);
    m_Missile.seeker->trackRate = 1e-3f;

    m_Own.attitude.heading = radians(20);
    frame();
    EXPECT_THAT(looks(), PointNear(179.9f, 0, 0.01f));
    m_Own.attitude.heading = 0;
    frame();

    // At this bank half of the drift is followed, also across the tail, where the azimuth changes its sign.
    m_Own.attitude.roll = std::acos(0.9f);
    tank.position = inDirection(-179.9f, 0);
    frame();
    EXPECT_THAT(cameraAxes().forward, VectorNear({0, -1, 0}, 1e-3f));
}

TEST_F(TVDisplay, ASearchIsSlowedAndThenStoppedByATurningAircraft)
{
    selectWeapon();
    selectTarget(30, 0);
    m_Own.angularRates = {0.05f, -0.05f, 0.05f};
    start();
    fly(1);
    EXPECT_THAT(looks(), PointNear(5, 0, 0.2f));

    m_Own.angularRates.y = -0.2f;
    fly(1);
    EXPECT_THAT(looks(), PointNear(5, 0, 0.2f));
    setSeekerLocked(true);
    fly(1);
    EXPECT_THAT(looks(), PointNear(15, 0, 0.4f));
}

} // namespace
