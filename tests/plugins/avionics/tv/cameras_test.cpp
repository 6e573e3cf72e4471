#include "tests/plugins/avionics/tv/tv_test.h"

namespace {

using testing::ElementsAre;

// Television joins the ring of modes after the last one that AvailableModes names, so stepping
// back from Search reaches it and stepping on from it returns to Search. Switching the radar off
// in Television and on again brings back Search, not the camera.
TEST_F(TVDisplay, ACameraIsOneOfTheRadarsModes)
{
    using enum AvionicsCommand;
    using enum RadarMode;
    m_Data.set("RadarData", "AvailableModes=SEARCH,TWS");
    m_Data.set("CameraData", "CameraFOV=30");
    start();

    // The command, and then the mode and the range setting in kilometres.
    const std::tuple<AvionicsCommand, RadarMode, float> steps[] = {
        {PreviousMode, Television, 40}, {NextRange, Television, 40}, {PreviousMode, TrackWhileScan, 40},
        {NextMode, Television, 40},     {NextMode, Search, 40},      {PreviousMode, Television, 40},
        {ToggleRadar, Off, 0},          {ToggleRadar, Search, 40},
    };
    for (const auto& step : steps) {
        // The pointer difference is the index of the step, which tells repeated commands apart in
        // a failure.
        SCOPED_TRACE(&step - steps);
        const auto [code, mode, kilometres] = step;
        avionics().fltHandleCommand(code);
        frame();
        EXPECT_EQ(avionics().fltGetRadarMode(), mode);
        EXPECT_EQ(avionics().fltGetRangeSetting(), kilometres * 1000);
        EXPECT_EQ(view().fieldOfView, mode == Television ? 30 : 0);
    }
    // Steps that end in Television show no message, so eight steps leave four.
    EXPECT_THAT(m_Messages.shown,
                ElementsAre(L"Radar mode TWS", L"Radar mode Search", L"Radar off", L"Radar mode Search"));
}

TEST_F(TVDisplay, GoesOffWithTheRadarWhenTheAircraftChanges)
{
    m_Data.set("CameraData", "CameraFOV=30");
    standin::Object& parked = m_Objects.addAircraft();
    parked.ints[IntValue::OnGround] = 1;
    start();
    for (objIObjectClass* next : std::array<objIObjectClass*, 2>{&parked, nullptr}) {
        reload();
        stepRadarMode();
        frame();
        // Without this the checks for Off and 0 below could pass on a display that never came on.
        ASSERT_TRUE(avionics().fltIsTVActive());
        avionics().fltSetAircraft(next);
        frame();
        EXPECT_EQ(avionics().fltGetRadarMode(), RadarMode::Off);
        EXPECT_EQ(view().fieldOfView, 0);
    }
}

// Zoom divides the field of view: the seeker's 10 degrees at 4 give 2.5, the camera's 30 at 2 give
// 15. The borrowing is tried from Search first and then twice from Television, so that whatever
// the weapon changes must be restored each time.
TEST_F(TVDisplay, AWeaponBorrowsTheDisplayAndGivesItBackAsItWas)
{
    m_Data.set("TVDisplayData", "WeaponViewZoomLevel=4|CameraViewZoomLevel=2");
    m_Data.set("CameraData", "CameraFOV=30|CameraPosition=1,2,3|CameraAngles=10,-5|IRImage=TRUE");
    m_Missile.mountOffset = {-2, 1, -1};
    std::get<WeaponRecord>(m_Missile.record).length = 3;
    m_Own.attitude.heading = radians(90);
    start();

    selectWeapon(SeekerKind::ImagingInfrared);
    frame();
    EXPECT_FLOAT_EQ(view().fieldOfView, 2.5f);
    // The kind of seeker does not set this flag. IRImage belongs to CameraData, so it must not
    // leak into the weapon's picture.
    EXPECT_FALSE(view().flags.has(ViewFlag::InfraredImage));
    // At heading 90 forward is +x and right is -y. The mount at -2 right, 1 forward and -1 up
    // becomes (1, 2, -1), and half the missile's length of 3 moves the eye 1.5 further forward, to
    // 2.5.
    EXPECT_THAT(cameraOffset(), VectorNear({2.5f, 2, -1}));
    selectWeapon(SeekerKind::Unguided);
    frame();
    EXPECT_EQ(avionics().fltGetRadarMode(), RadarMode::Search);

    stepRadarMode();
    for (int round = 0; round < 2; ++round) {
        frame();
        EXPECT_EQ(avionics().fltGetRadarMode(), RadarMode::Television);
        EXPECT_FLOAT_EQ(view().fieldOfView, 15);
        EXPECT_EQ(view().viewport, (gfxViewport{16, 32, 112, 96}));
        EXPECT_EQ(view().aspect, 1);
        EXPECT_TRUE(view().flags.has(ViewFlag::InfraredImage));
        EXPECT_THAT(cameraOffset(), VectorNear({2, -1, 3}));
        // The heading of 90 plus the camera's azimuth of 10 gives 100. The seeker below has no
        // target and rests straight ahead, at 90.
        EXPECT_THAT(looks(), PointNear(100, -5, 1e-3f));

        selectWeapon();
        fly(0.1f);
        EXPECT_FLOAT_EQ(view().fieldOfView, 2.5f);
        EXPECT_THAT(looks(), PointNear(90, 0, 1e-3f));
        m_Own.selectedWeapon = nullptr;
    }
    stepRadarMode();
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());
}

TEST_F(TVDisplay, TheEngineNeverGetsAFieldOfViewThatASeekerDoesNotHave)
{
    // A zoom of 0 cannot divide anything, and the seeker claims two fields of view without the
    // test giving it a second one. The result is the same 2.5 degrees that a zoom of 4 gives.
    m_Data.set("TVDisplayData", "WeaponViewZoomLevel=0");
    m_Missile.seeker->flags = CameraFlag::DualFieldOfView;
    selectWeapon();
    start();
    frame();
    EXPECT_FLOAT_EQ(view().fieldOfView, 2.5f);

    // The weapon stays selected, so the display has to notice by itself that the seeker is gone.
    m_Missile.seeker.reset();
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());
}

TEST_F(TVDisplay, TheAircraftsOwnCameraCanBeLost)
{
    m_Data.set("CameraData", "CameraFOV=30");
    // The aircraft's own camera wins over CameraData: 5 degrees, not 30. Once it is lost the
    // display goes off and does not fall back on the 30.
    fit(m_Own.camera);
    start();
    stepRadarMode();
    frame();
    EXPECT_FLOAT_EQ(view().fieldOfView, 5);

    m_Own.ints[IntValue::HasCamera] = 0;
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());
}

TEST_F(TVDisplay, TheDesignatorStaysOnUntilARadarMissileIsSelected)
{
    avnCameraRecord& camera = fit(m_Own.designatorCamera);
    camera.flags = CameraFlag::DualFieldOfView;
    camera.searchFieldOfView = 20;
    // About 14 degrees separate the rest position from the target, so at 50 a second the camera
    // arrives within the first fly(1).
    camera.trackRate = 50;
    strCopy(camera.sightTexture, L"Sight");
    strCopy(camera.searchTexture, L"Search");
    selectTarget(10, -10);
    start();
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());

    selectWeapon(SeekerKind::Laser);
    fly(1);
    // Before the lock the wide field of view and the search texture are used; after it the 5
    // degrees from fit() and the sight texture.
    EXPECT_FLOAT_EQ(view().fieldOfView, 20);
    EXPECT_EQ(m_Graphics.quads.at(0).textureName, L"Search");

    // Once it has locked on, it needs the weapon no longer.
    setSeekerLocked(true);
    fly(1);
    setSeekerLocked(false);
    selectWeapon(SeekerKind::Infrared);
    fly(1);
    EXPECT_TRUE(avionics().fltIsTVTracking());
    EXPECT_FLOAT_EQ(view().fieldOfView, 5);
    EXPECT_EQ(m_Graphics.quads.at(0).textureName, L"Sight");
    // Nor does a TV weapon take the display while none is left to release.
    m_Own.selectWeapon(WeaponKind::Guided, SeekerKind::Television, 0);
    frame();
    EXPECT_TRUE(avionics().fltIsTVTracking());
    EXPECT_FLOAT_EQ(view().fieldOfView, 5);

    selectWeapon(SeekerKind::SemiActiveRadar);
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());
    EXPECT_FALSE(avionics().fltIsTVTracking());

    // A designator that was found missing does not come back.
    selectWeapon(SeekerKind::Laser);
    for (const int fitted : {0, 1}) {
        // The order matters: the frame with 0 makes the loss known, and the frame with 1 shows
        // that it is final.
        m_Own.ints[IntValue::HasDesignator] = fitted;
        frame();
        EXPECT_FALSE(avionics().fltIsTVActive());
    }
}

TEST_F(TVDisplay, APodLooksStraightDownFromItsPylon)
{
    avnCameraRecord& camera = fit(m_Own.designatorCamera);
    camera.flags = {CameraFlag::OnWeapon, CameraFlag::SightTurnsWithElevation};
    camera.position = {0, 1, 0};
    strCopy(camera.sightTexture, L"Sight");
    standin::Object& pod = m_Objects.addWeapon();
    pod.mountOffset = {0, -1, -2};
    m_Own.designatorPod = &pod;
    selectWeapon(SeekerKind::Laser);
    setSeekerLocked(true);
    standin::Object& bunker = selectTarget(0, -8);
    start();
    fly(0.25f);
    // With OnWeapon the camera's position counts from the pod: (0, 1, 0) plus the mount at (0, -1,
    // -2) is (0, 0, -2).
    EXPECT_THAT(cameraOffset(), VectorNear({0, 0, -2}));
    // A quarter of a second covers half of the 8 degrees, so the pod turns gradually.
    EXPECT_THAT(looks(), PointNear(0, -4, 0.02f));

    bunker.position = inDirection(0, -85);
    fly(2);
    // The aim of -85 lies beyond the gimbal limit of 60 that fit() sets, and the pod still reaches
    // it. The sight turns by the same 85 degrees.
    EXPECT_THAT(looks(), PointNear(0, -85, 0.01f));
    EXPECT_NEAR(m_Graphics.quadsWith(L"Sight").at(0).angle(), radians(85), 1e-3f);
}

} // namespace
