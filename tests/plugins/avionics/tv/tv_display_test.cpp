#include "plugins/support/geometry/vectors.h"
#include "tests/plugins/avionics/avionics_test.h"
#include "tests/support/allocation_counter.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

auto LineFromTo(Vector2 from, Vector2 to)
{
    const auto ends = [](const standin::DrawnLine& line) {
        return std::pair{Vector2{line.from.x, line.from.y}, Vector2{line.to.x, line.to.y}};
    };
    return testing::ResultOf(ends, testing::Pair(PointNear(from.x, from.y), PointNear(to.x, to.y)));
}

auto QuadAt(float x, float y)
{
    return testing::Property(&standin::DrawnQuad::centre, PointNear(x, y));
}

/// The aircraft carries a missile whose seeker sees 10 degrees, turns 40 to each side at 10 a second, and has a gate of
/// four lines. The weapon is not selected yet, and its seeker has not locked.
class TVDisplay : public AvionicsTest
{
protected:
    TVDisplay()
    {
        m_Data.addRadar();
        m_Data.set("RadarData", "AvailableModes=SEARCH");
        m_Data.set("TextureData", "RadarTexture=");
        m_Data.addTVDisplay();
        SeekerRecord& seeker = m_Missile.seeker.emplace();
        seeker.fieldOfView = 10;
        seeker.gimbalLimit = 40;
        seeker.trackRate = 10;
        seeker.flags = CameraFlag::TrackingGate1;
    }

    /// A camera that sees 5 degrees and is at once wherever it should be, within 60 degrees.
    static avnCameraRecord& fit(std::optional<avnCameraRecord>& slot)
    {
        avnCameraRecord& camera = slot.emplace();
        camera.fieldOfView = 5;
        camera.gimbalLimit = 60;
        return camera;
    }

    void selectWeapon(SeekerKind kind = SeekerKind::Television)
    {
        m_Own.selectWeapon(WeaponKind::Guided, kind, 1, &m_Missile);
    }
    void setSeekerLocked(bool locked) { m_Own.ints[IntValue::SeekerLocked] = locked; }
    void stepRadarMode() { avionics().fltHandleCommand(AvionicsCommand::NextMode); }

    WorldPosition inDirection(float azimuthDegrees, float elevationDegrees, float distance = 4000) const
    {
        return m_Own.position + geoFromAngles(radians(azimuthDegrees), radians(elevationDegrees)) * distance;
    }

    standin::Object& selectTarget(float azimuthDegrees, float elevationDegrees, float distance = 4000)
    {
        standin::Object& target = m_Objects.addGroundObject(inDirection(azimuthDegrees, elevationDegrees, distance));
        m_Own.route.selectedTargetId = target.id;
        return target;
    }

    Matrix3 cameraAxes()
    {
        Matrix3 axes{};
        avionics().fltGetCameraData(&axes);
        return axes;
    }

    /// The camera's azimuth and elevation in the world, in degrees.
    Vector2 looks()
    {
        const geoDirection direction = geoDirectionAngles(cameraAxes().forward);
        return Vector2{direction.azimuth, direction.elevation} * kDegreesPerRadian;
    }

    Vector3 cameraOffset()
    {
        WorldPosition position{};
        return *avionics().fltGetCameraState(&position) - m_Own.position;
    }

    /// Its field of view is 0 while the display is off.
    gfxRenderTargetDescription view()
    {
        standin::RenderTarget target;
        target.description.fieldOfView = 0;
        avionics().fltSetupTVView(&target);
        return target.description;
    }

    /// Of a gate of four lines.
    float gate() const { return m_Graphics.lines.at(1).from.y; }

    standin::Object& m_Missile = m_Objects.addWeapon();
};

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

    m_Objects.remove(tank.id);
    fly(1.9f);
    EXPECT_FALSE(avionics().fltIsTVTracking());
    EXPECT_THAT(looks(), PointNear(1, -20, 1e-3f));
    EXPECT_FLOAT_EQ(gate(), 0.04f);
    fly(1.1f);
    EXPECT_THAT(looks(), PointNear(0.5f, -10, 0.2f));
    fly(1.5f);
    EXPECT_THAT(looks(), PointNear(0, 0, 1e-3f));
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
        SCOPED_TRACE(&step - steps);
        const auto [code, mode, kilometres] = step;
        avionics().fltHandleCommand(code);
        frame();
        EXPECT_EQ(avionics().fltGetRadarMode(), mode);
        EXPECT_EQ(avionics().fltGetRangeSetting(), kilometres * 1000);
        EXPECT_EQ(view().fieldOfView, mode == Television ? 30 : 0);
    }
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
        ASSERT_TRUE(avionics().fltIsTVActive());
        avionics().fltSetAircraft(next);
        frame();
        EXPECT_EQ(avionics().fltGetRadarMode(), RadarMode::Off);
        EXPECT_EQ(view().fieldOfView, 0);
    }
}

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
    EXPECT_FALSE(view().flags.has(ViewFlag::InfraredImage));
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
    m_Data.set("TVDisplayData", "WeaponViewZoomLevel=0");
    m_Missile.seeker->flags = CameraFlag::DualFieldOfView;
    selectWeapon();
    start();
    frame();
    EXPECT_FLOAT_EQ(view().fieldOfView, 2.5f);

    m_Missile.seeker.reset();
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());
}

TEST_F(TVDisplay, TheAircraftsOwnCameraCanBeLost)
{
    m_Data.set("CameraData", "CameraFOV=30");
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
    camera.trackRate = 50;
    strCopy(camera.sightTexture, L"Sight");
    strCopy(camera.searchTexture, L"Search");
    selectTarget(10, -10);
    start();
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());

    selectWeapon(SeekerKind::Laser);
    fly(1);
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

    selectWeapon(SeekerKind::SemiActiveRadar);
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());
    EXPECT_FALSE(avionics().fltIsTVTracking());

    // A designator that was found missing does not come back.
    selectWeapon(SeekerKind::Laser);
    for (const int fitted : {0, 1}) {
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
    EXPECT_THAT(cameraOffset(), VectorNear({0, 0, -2}));
    EXPECT_THAT(looks(), PointNear(0, -4, 0.02f));

    bunker.position = inDirection(0, -85);
    fly(2);
    EXPECT_THAT(looks(), PointNear(0, -85, 0.01f));
    EXPECT_NEAR(m_Graphics.quadsWith(L"Sight").at(0).angle(), radians(85), 1e-3f);
}

TEST_F(TVDisplay, DrawsEachKindOfGateAndGimbalMarker)
{
    m_Data.set("TVDisplayData", "TrackingGateColor=0,1,0,0.75");
    start();
    const auto show = [&](const std::string& keys) {
        m_Data.sections.erase("CameraData");
        m_Data.set("CameraData", "CameraFOV=20|CameraAngles=6,-27|" + keys);
        reload();
        stepRadarMode();
        frame();
    };
    constexpr float g = 0.04f;

    show("TrackingGateType=1");
    EXPECT_THAT(m_Graphics.lines, ElementsAre(LineFromTo({0, -0.5f}, {0, -g}), LineFromTo({0, g}, {0, 0.5f}),
                                              LineFromTo({-0.75f, 0}, {-g, 0}), LineFromTo({g, 0}, {0.75f, 0})));
    EXPECT_EQ(m_Graphics.lines.at(0).from.color, (ColorRGBA{0, 1, 0, 0.75f}));
    EXPECT_EQ(m_Graphics.lines.at(0).renderTexture, avionics().fltGetTVTexture());

    show("TrackingGateType=2|GimbleAngleDisplayType=2");
    EXPECT_THAT(m_Graphics.quads,
                ElementsAre(QuadAt(-g, g), QuadAt(g, g), QuadAt(-g, -g), QuadAt(g, -g), QuadAt(-0.6f, 0.98f)));
    EXPECT_EQ(m_Graphics.quads.at(4).color(), (ColorRGBA{1, 1, 1, 0.75f}));

    show("TrackingGateType=3");
    EXPECT_THAT(m_Graphics.lines,
                ElementsAre(LineFromTo({g, -0.5f}, {g, 0.5f}), LineFromTo({-g, -0.5f}, {-g, 0.5f}),
                            LineFromTo({-0.75f, g}, {0.75f, g}), LineFromTo({-0.75f, -g}, {0.75f, -g})));

    show("TrackingGateType=4|GimbleAngleDisplayType=1");
    EXPECT_THAT(m_Graphics.lines,
                ElementsAre(LineFromTo({0, -0.8f}, {0.4f, -0.8f}), LineFromTo({0.2f, -1}, {0.2f, -0.6f})));
    EXPECT_EQ(m_Graphics.lines.at(0).from.color, (ColorRGBA{1, 1, 1, 0.5f}));

    m_Data.set("TVDisplayData", "TVDisplayTextureSize=129");
    show("GimbleAngleDisplayType=1");
    ASSERT_THAT(m_Graphics.quads, SizeIs(2));
    EXPECT_THAT(m_Graphics.quads[0].size(), PointNear(0.015625f, 0.4f));
    EXPECT_EQ(m_Graphics.quads[0].viewport, (gfxViewport{0, 0, 255, 255}));
}

TEST_F(TVDisplay, TheFilterLiesBetweenTheSightAndTheOverlay)
{
    m_Data.set("TVDisplayData", "OverlayTexture=Frame|ApplyFilter=TRUE|FilterMaterial=Tint");
    m_Data.set("Tint", "DiffuseColor=0,1,0");
    strCopy(fit(m_Own.camera).sightTexture, L"Sight");
    const auto show = [&] {
        start();
        stepRadarMode();
        frame();
    };

    show();
    ASSERT_THAT(m_Graphics.quads, SizeIs(3));
    EXPECT_EQ(m_Graphics.quads[0].textureName, L"Sight");
    EXPECT_THAT(m_Graphics.quads[0].size(), PointNear(1.5f, 1));
    ASSERT_TRUE(m_Graphics.quads[1].material);
    EXPECT_STREQ(m_Graphics.quads[1].material->effectShaderName, L"qnColor1.fx");
    EXPECT_EQ(m_Graphics.quads[2].textureName, L"Frame");
    EXPECT_THAT(m_Graphics.quads[2].size(), PointNear(2, 2));

    m_Own.camera->flags = CameraFlag::BypassFilter;
    show();
    EXPECT_THAT(m_Graphics.quads, SizeIs(2));

    m_Own.camera->flags = {};
    m_Data.sections.erase("Tint");
    show();
    EXPECT_THAT(m_Graphics.quads, SizeIs(2));
}

TEST_F(TVDisplay, ClearsItsOwnTextureOnceWhenItGoesOff)
{
    const auto clearsInFrame = [&] {
        frame();
        return std::ranges::count(m_Graphics.clears, avionics().fltGetTVTexture(), &standin::Drawn::renderTexture);
    };
    start();
    for (int round = 0; round < 2; ++round) {
        selectWeapon(SeekerKind::Unguided);
        EXPECT_EQ(clearsInFrame(), 1);
        EXPECT_EQ(clearsInFrame(), 0);
        selectWeapon();
        EXPECT_EQ(clearsInFrame(), 0);
    }
}

TEST_F(TVDisplay, TakesTheRadarsTextureByDefault)
{
    m_Data.sections["TVDisplayData"].erase("UseRadarTexture");
    m_Data.set("TextureData", "RadarTexture=Scope");
    start();
    EXPECT_EQ(avionics().fltGetTVTexture(), avionics().fltGetRadarTexture());
    frame();
    EXPECT_THAT(m_Graphics.quadsWith(L"Scope"), SizeIs(1));
    EXPECT_THAT(m_Graphics.clears, SizeIs(1));

    selectWeapon();
    frame();
    EXPECT_THAT(m_Graphics.quadsWith(L"Scope"), IsEmpty());
    EXPECT_THAT(m_Graphics.clears, IsEmpty());
    EXPECT_THAT(m_Graphics.lines, SizeIs(4));

    selectWeapon(SeekerKind::Unguided);
    frame();
    EXPECT_THAT(m_Graphics.quadsWith(L"Scope"), SizeIs(1));

    selectWeapon();
    m_Data.set("TVDisplayData", "UseRadarTexture=FALSE");
    reload();
    frame();
    EXPECT_THAT(m_Graphics.quadsWith(L"Scope"), SizeIs(1)) << "a screen of its own covers nothing";
    EXPECT_THAT(m_Graphics.lines, SizeIs(4));

    m_Data.sections["TVDisplayData"].erase("UseRadarTexture");
    m_Data.sections.erase("RadarData");
    reload();
    frame();
    EXPECT_EQ(avionics().fltGetRadarTexture(), kNoTexture);
    EXPECT_THAT(m_Graphics.lines, SizeIs(4));
}

TEST_F(TVDisplay, StaysOffWithoutATextureOrAnAircraft)
{
    selectWeapon();
    setSeekerLocked(true);
    selectTarget(0, 0);
    start();
    fly(0.1f);
    EXPECT_TRUE(avionics().fltIsTVTracking());
    m_Own.active = false;
    frame();
    EXPECT_FALSE(avionics().fltIsTVActive());
    EXPECT_FALSE(avionics().fltIsTVTracking());

    const auto expectInert = [&] {
        reload();
        frame();
        EXPECT_EQ(avionics().fltGetTVTexture(), kNoTexture);
        EXPECT_FALSE(avionics().fltIsTVActive());
    };
    m_Own.active = true;
    m_Data.set("TVDisplayData", "TVDisplayTextureSize=100000");
    expectInert();
    m_Data.sections.erase("TVDisplayData");
    expectInert();
}

/// Every texture that the TV display and the warning receiver can hold, and something for both to show.
class TVAndWarningReceiver : public TVDisplay
{
protected:
    TVAndWarningReceiver()
    {
        m_Data.addWarningReceiver("TEWS");
        m_Data.set("TVDisplayData", "OverlayTexture=Frame");
        writeFile("Threats.lst", "Owl Eye=Owl.tga\r\nOwl Eye=Late.tga\r\nHeron=Heron.tga\r\n");
        for (avnCameraRecord* camera : {&fit(m_Own.camera), &fit(m_Own.designatorCamera)}) {
            camera->flags = {CameraFlag::DualFieldOfView, CameraFlag::TrackingGate2, CameraFlag::GimbalDisplay1};
            strCopy(camera->sightTexture, L"Sight");
            strCopy(camera->searchTexture, L"Search");
        }
        standin::Radar& radar = selectTarget(5, -5).radar;
        radar.signal = RadarSignal::Lock;
        radar.name = L"Owl Eye";
    }

    void flyEveryMode()
    {
        stepRadarMode();
        for (const SeekerKind kind : {SeekerKind::Unguided, SeekerKind::Television, SeekerKind::Laser}) {
            selectWeapon(kind);
            fly(1);
            EXPECT_TRUE(avionics().fltIsTVActive());
            EXPECT_TRUE(avionics().fltGetRWRLock());
        }
    }
};

TEST_F(TVAndWarningReceiver, LoadFlyAndReleaseTwiceLeavesNothingHeld)
{
    start();
    for (const char* sharing : {"UseRadarTexture=FALSE", "UseRadarTexture=TRUE"}) {
        m_Data.set("TVDisplayData", sharing);
        reload();
        avionics().fltSetAircraft(&m_Own);
        flyEveryMode();
        EXPECT_THAT(m_Graphics.heldTextures(), testing::IsSupersetOf({L"RWR", L"Priority", L"Frame", L"Search"}));

        avionics().fltReleaseAvionics();
        EXPECT_THAT(m_Graphics.heldTextures(), IsEmpty());
        EXPECT_THAT(m_Graphics.renderTargets, IsEmpty());
        EXPECT_THAT(m_Sounds.playing(), IsEmpty());
        frame();
    }
    m_Plugin.reset();
    EXPECT_THAT(m_Graphics.misuses, IsEmpty());
    EXPECT_THAT(heldInterfaces(), IsEmpty());
}

TEST_F(TVAndWarningReceiver, AFrameMakesNoAllocation)
{
    start();
    const AllocationCounter allocations{module()};
    flyEveryMode();
    EXPECT_EQ(allocations.count(), 0);
}

} // namespace
