#include "tests/plugins/avionics/tv/tv_test.h"
#include "tests/support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The order of the ends counts: a line drawn from the other end does not match.
auto LineFromTo(Vector2 from, Vector2 to)
{
    // The vertices also carry a colour, so each is cut down to the x and y that PointNear
    // compares.
    const auto ends = [](const standin::DrawnLine& line) {
        return std::pair{Vector2{line.from.x, line.from.y}, Vector2{line.to.x, line.to.y}};
    };
    return testing::ResultOf(ends, testing::Pair(PointNear(from.x, from.y), PointNear(to.x, to.y)));
}

// Compares the centre alone; size, texture and colour need checks of their own.
auto QuadAt(float x, float y)
{
    return testing::Property(&standin::DrawnQuad::centre, PointNear(x, y));
}

TEST_F(TVDisplay, DrawsEachKindOfGateAndGimbalMarker)
{
    m_Data.set("TVDisplayData", "TrackingGateColor=0,1,0,0.75");
    start();
    const auto show = [&](const std::string& keys) {
        // Setting a section keeps the keys it already has, so without the erase the gate or marker
        // type of the previous call would linger.
        m_Data.sections.erase("CameraData");
        m_Data.set("CameraData", "CameraFOV=20|CameraAngles=6,-27|" + keys);
        reload();
        // One step reaches Television because the reload has put the radar back in Search; from
        // Television the step would lead away from it.
        stepRadarMode();
        frame();
    };
    // Half the opening of the gate while nothing is tracked. The picture itself reaches 0.75 to
    // each side and 0.5 up and down.
    constexpr float g = 0.04f;

    show("TrackingGateType=1");
    EXPECT_THAT(m_Graphics.lines, ElementsAre(LineFromTo({0, -0.5f}, {0, -g}), LineFromTo({0, g}, {0, 0.5f}),
                                              LineFromTo({-0.75f, 0}, {-g, 0}), LineFromTo({g, 0}, {0.75f, 0})));
    EXPECT_EQ(m_Graphics.lines.at(0).from.color, (ColorRGBA{0, 1, 0, 0.75f}));
    EXPECT_EQ(m_Graphics.lines.at(0).renderTexture, avionics().fltGetTVTexture());

    show("TrackingGateType=2|GimbleAngleDisplayType=2");
    // The first four quads are the gate's corners and the fifth is the gimbal marker. For the
    // angles 6 and -27 it lies at negative x and positive y, with signs opposite to those of the
    // type 1 marker below.
    EXPECT_THAT(m_Graphics.quads,
                ElementsAre(QuadAt(-g, g), QuadAt(g, g), QuadAt(-g, -g), QuadAt(g, -g), QuadAt(-0.6f, 0.98f)));
    // The marker stays white although the gate has been set to green.
    EXPECT_EQ(m_Graphics.quads.at(4).color(), (ColorRGBA{1, 1, 1, 0.75f}));

    show("TrackingGateType=3");
    EXPECT_THAT(m_Graphics.lines,
                ElementsAre(LineFromTo({g, -0.5f}, {g, 0.5f}), LineFromTo({-g, -0.5f}, {-g, 0.5f}),
                            LineFromTo({-0.75f, g}, {0.75f, g}), LineFromTo({-0.75f, -g}, {0.75f, -g})));

    show("TrackingGateType=4|GimbleAngleDisplayType=1");
    // Gate type 4 draws nothing, so both lines belong to the marker. It is a cross centred on
    // (0.2, -0.8) with arms of 0.2, and its lower arm ends exactly at the edge, -1.
    EXPECT_THAT(m_Graphics.lines,
                ElementsAre(LineFromTo({0, -0.8f}, {0.4f, -0.8f}), LineFromTo({0.2f, -1}, {0.2f, -0.6f})));
    EXPECT_EQ(m_Graphics.lines.at(0).from.color, (ColorRGBA{1, 1, 1, 0.5f}));

    // A size of 129 is rounded up to 256, as the viewport ending at 255 shows. On that texture the
    // marker's lines become quads two pixels wide: 2 * 2 / 256 = 0.015625.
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
    // The sight covers just the picture, 1.5 by 1, while the overlay covers the whole texture, 2
    // by 2.
    EXPECT_THAT(m_Graphics.quads[0].size(), PointNear(1.5f, 1));
    ASSERT_TRUE(m_Graphics.quads[1].material);
    EXPECT_STREQ(m_Graphics.quads[1].material->effectShaderName, L"qnColor1.fx");
    EXPECT_EQ(m_Graphics.quads[2].textureName, L"Frame");
    EXPECT_THAT(m_Graphics.quads[2].size(), PointNear(2, 2));

    m_Own.camera->flags = CameraFlag::BypassFilter;
    show();
    EXPECT_THAT(m_Graphics.quads, SizeIs(2));

    // The bypass is lifted again, so that the missing Tint section alone accounts for the missing
    // filter quad.
    m_Own.camera->flags = {};
    m_Data.sections.erase("Tint");
    show();
    EXPECT_THAT(m_Graphics.quads, SizeIs(2));
}

TEST_F(TVDisplay, ClearsItsOwnTextureOnceWhenItGoesOff)
{
    const auto clearsInFrame = [&] {
        frame();
        // Clears of other textures, such as the radar's, are left out of the count.
        return std::ranges::count(m_Graphics.clears, avionics().fltGetTVTexture(), &standin::Drawn::renderTexture);
    };
    start();
    for (int round = 0; round < 2; ++round) {
        selectWeapon(SeekerKind::Unguided);
        // A display that has not been on yet is cleared too, as the first round shows. After that
        // the texture is left alone until the display has been on again.
        EXPECT_EQ(clearsInFrame(), 1);
        EXPECT_EQ(clearsInFrame(), 0);
        selectWeapon();
        EXPECT_EQ(clearsInFrame(), 0);
    }
}

TEST_F(TVDisplay, TakesTheRadarsTextureByDefault)
{
    // The fixture's settings contain this key, so it has to be removed before the default can
    // apply.
    m_Data.sections["TVDisplayData"].erase("UseRadarTexture");
    m_Data.set("TextureData", "RadarTexture=Scope");
    start();
    EXPECT_EQ(avionics().fltGetTVTexture(), avionics().fltGetRadarTexture());
    frame();
    EXPECT_THAT(m_Graphics.quadsWith(L"Scope"), SizeIs(1));
    EXPECT_THAT(m_Graphics.clears, SizeIs(1));

    selectWeapon();
    frame();
    // On a shared texture the radar neither draws nor clears while the TV is on, or it would spoil
    // the picture. The four lines are the seeker's gate.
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
    // Without a radar there is no texture to share, yet the TV still draws its gate, so it must
    // have one of its own.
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
    // The target lies straight ahead, where the seeker rests, so a tenth of a second is enough to
    // track it.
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
    // With the aircraft active again, the refused texture size and then the missing section are
    // what keep the display off.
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
        // One name is listed twice, so the release checks also cover a repeated entry.
        writeFile("Threats.lst", "Owl Eye=Owl.tga\r\nOwl Eye=Late.tga\r\nHeron=Heron.tga\r\n");
        // Both cameras name the same textures, which must still be given back in full when two
        // holders share them.
        for (avnCameraRecord* camera : {&fit(m_Own.camera), &fit(m_Own.designatorCamera)}) {
            camera->flags = {CameraFlag::DualFieldOfView, CameraFlag::TrackingGate2, CameraFlag::GimbalDisplay1};
            strCopy(camera->sightTexture, L"Sight");
            strCopy(camera->searchTexture, L"Search");
        }
        // The same object serves as the cameras' target and as the threat that the warning
        // receiver reports.
        standin::Radar& radar = selectTarget(5, -5).radar;
        radar.signal = RadarSignal::Lock;
        radar.name = L"Owl Eye";
    }

    void flyEveryMode()
    {
        stepRadarMode();
        // With the radar in Television, the unguided weapon leaves the aircraft's own camera on
        // the display, the TV weapon brings its seeker and the laser weapon the designator.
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
        // Proves that textures were held at all, without which the empty lists after the release
        // would mean nothing.
        EXPECT_THAT(m_Graphics.heldTextures(), testing::IsSupersetOf({L"RWR", L"Priority", L"Frame", L"Search"}));

        avionics().fltReleaseAvionics();
        EXPECT_THAT(m_Graphics.heldTextures(), IsEmpty());
        EXPECT_THAT(m_Graphics.renderTargets, IsEmpty());
        EXPECT_THAT(m_Sounds.playing(), IsEmpty());
        // A frame after the release must do no harm; misuse of the graphics in it would show in
        // the check at the end.
        frame();
    }
    // The plugin has to be gone before the last checks, so that they include what its destruction
    // releases or misuses.
    m_Plugin.reset();
    EXPECT_THAT(m_Graphics.misuses, IsEmpty());
    EXPECT_THAT(heldInterfaces(), IsEmpty());
}

TEST_F(TVAndWarningReceiver, AFrameMakesNoAllocation)
{
    start();
    // Counting begins after start(), because loading may allocate. Stepping the mode and changing
    // weapons fall within the count.
    const AllocationCounter allocations{module()};
    flyEveryMode();
    EXPECT_EQ(allocations.count(), 0);
}

} // namespace
