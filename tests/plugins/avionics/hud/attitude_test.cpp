#include "plugins/support/geometry/vectors.h"
#include "tests/plugins/avionics/hud/hud_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HudAttitude : public HudTest
{
protected:
    void pose(float pitchDegrees, float rollDegrees)
    {
        m_Own.attitude = {.pitch = radians(pitchDegrees), .heading = 1, .roll = radians(rollDegrees)};
        look();
    }

    /// 19 bars on five textures. The horizon is the second on "3", and the third and fourth there are 10 and 20
    /// degrees.
    void showLadder(const std::string& keys = "")
    {
        show("ATTITUDE_BARS", "ImageFilename=%d|ImageSize=0.2|StepInterval=10|StepHeight=0.25|" + keys);
    }

    std::vector<std::wstring> ladderTextures() const
    {
        std::vector<std::wstring> names = m_Graphics.heldTextures();
        std::erase_if(names, [](const std::wstring& name) { return !std::iswdigit(name.front()); });
        return names;
    }

    /// A VDI 255 pixels across that shows a direction 127.5 pixels from its centre for each unit of its tangent.
    void addVDI()
    {
        m_Data.set("VDI", "TextureSize=256|FOV=90|SkyTexture=sky|GroundBackground=ground|GroundTexture=mark");
    }

    static Vector2 topCentre(const standin::DrawnQuad& quad)
    {
        const auto& [left, right, bottomLeft, bottomRight] = quad.corners;
        return {(left.x + right.x) / 2 - 127.5f, (left.y + right.y) / 2 - 127.5f};
    }
};

TEST_F(HudAttitude, TheLaddersBarsLieOnTheirAnglesInTheWorld)
{
    showLadder();
    start();
    EXPECT_THAT(ladderTextures(), ElementsAre(L"1", L"2", L"3", L"4", L"5"));

    // The tangents of 25, 15 and 5 degrees are 0.46631, 0.26795 and 0.08749.
    pose(15, 0);
    EXPECT_THAT(places(L"3"), ElementsAre(Near(0, 233.15f), Near(0, 133.97f), Near(0, 43.74f), Near(0, -43.74f)));
    const standin::DrawnQuad horizon = m_Graphics.quadsWith(L"3").at(1);
    EXPECT_THAT(horizon.size(), Near(200, 50));
    EXPECT_EQ(horizon.corners[0].v, 0.5f);
    EXPECT_EQ(horizon.corners[3].v, 0.75f);
    // The two steepest dives are behind the pilot, but keep their places on the texture.
    ASSERT_THAT(places(L"1"), SizeIs(2));
    EXPECT_EQ(m_Graphics.quadsWith(L"1").at(0).corners[0].v, 0.25f);

    // On the right wing tip the ground is to the right, and the bars are turned the other way.
    pose(15, 90);
    EXPECT_THAT(places(L"3").at(1), Near(133.97f, 0));
    EXPECT_NEAR(m_Graphics.quadsWith(L"3").at(1).angle(), -kHalfPi, 1e-4);
}

TEST_F(HudAttitude, TheLadderSlidesAlongTheHorizonWithTheFlightPath)
{
    showLadder();
    showLadder("FromFlightPath=FALSE|ImageFilename=fixed%d|PitchScale=2|PitchFOV=90");
    m_Own.floats[FloatValue::Sideslip] = radians(5);
    m_Own.floats[FloatValue::AngleOfAttack] = radians(15);
    start();

    pose(0, 0);
    EXPECT_THAT(places(L"3").at(1), Near(43.74f, 0));
    // Ten degrees show as twenty, with 375 pixels to the unit; and from 50 degrees on they would lie behind.
    EXPECT_THAT(places(L"fixed3").at(2), Near(0, -375 * 0.36397f));
    EXPECT_THAT(places(L"fixed4"), SizeIs(2));

    pose(0, 90);
    EXPECT_THAT(places(L"3").at(1), Near(0, 133.97f));
}

TEST_F(HudAttitude, TheLadderHoldsThroughTheVertical)
{
    showLadder();
    start();
    pose(90, 0);
    EXPECT_THAT(places(L"5").back(), Near(0, 0));
    pose(-90, 0);
    EXPECT_THAT(places(L"1").front(), Near(0, 0));

    // Over the top, the zenith has gone by below the nose and the bars are upside down.
    pose(105, 0);
    EXPECT_THAT(places(L"5").back(), Near(0, 133.97f));
    EXPECT_NEAR(std::fabs(m_Graphics.quadsWith(L"5").back().angle()), kPi, 1e-4);
}

TEST_F(HudAttitude, TheLadderStaysWithinItsTextures)
{
    const std::pair<const char*, size_t> kCases[] = {{"StepInterval=1|StepHeight=1", 32},
                                                     {"StepInterval=1e30", 1},
                                                     {"StepHeight=1e-30", 1},
                                                     {"StepInterval=0", 0},
                                                     {"StepInterval=-5", 0},
                                                     {"StepInterval=1e-6", 0},
                                                     {"StepHeight=0", 0},
                                                     {"StepHeight=1.5", 0}};
    start();
    for (const auto& [keys, textureCount] : kCases) {
        forgetSymbols();
        showLadder(keys);
        reload();
        pose(-20, 0);
        EXPECT_THAT(ladderTextures(), SizeIs(textureCount)) << keys;
    }
}

TEST_F(HudAttitude, TheRollIndicatorInBothForms)
{
    const std::string limits = "MinValue=-30|MaxValue=30|";
    showImage("ROLL_INDICATOR", "turning", limits + "FixedScale=TRUE|ImagePosition=0.1,0.2");
    showImage("ROLL_INDICATOR", "arc",
              limits + "ImagePosition=0,0.1|ScaleImageFilename=pointer|ScaleImageSize=0.04|RefCirclePosition=0,0.1|"
                       "RefCircleRadius=0.16");
    start();

    pose(0, 50);
    EXPECT_THAT(places(L"turning"), OnlyAt(100, 150));
    EXPECT_NEAR(quad(L"turning").angle(), radians(-30), 1e-4);
    EXPECT_THAT(places(L"arc"), OnlyAt(0, 75));
    // Its swing has a radius of 0.2: 200 pixels across and 150 down.
    EXPECT_THAT(places(L"pointer"), OnlyAt(100, 75 + 129.90f));
    EXPECT_NEAR(quad(L"pointer").angle(), radians(-30), 1e-4);

    m_Graphics.screen.zoom = 2;
    look(20);
    EXPECT_THAT(places(L"pointer").at(0) - places(L"arc").at(0), Near(200, 259.81f)) << "it stays on its arc";
}

TEST_F(HudAttitude, TheVDIsGroundFollowsPitchAndRoll)
{
    addVDI();
    start();

    pose(45, 0);
    EXPECT_THAT(quad(L"sky").size(), Near(255, 255));
    EXPECT_LT(quad(L"sky").order, quad(L"ground").order);
    EXPECT_THAT(topCentre(quad(L"ground")), Near(0, 127.5f));
    EXPECT_THAT(quad(L"ground").size(), Near(510, 510));

    pose(45, -90);
    EXPECT_THAT(topCentre(quad(L"ground")), Near(-127.5f, 0));
    EXPECT_LT(quad(L"ground").centre().x, -200);

    for (float dive : {-50.0f, -75.0f, -89.0f, -90.0f}) {
        pose(dive, 0);
        EXPECT_LE(quad(L"ground").corners[0].y, 0.01f) << dive;
        EXPECT_GE(quad(L"ground").corners[3].y, 255) << dive;
    }
}

TEST_F(HudAttitude, TheVDIsMarkersStreamByWithoutAJump)
{
    addVDI();
    m_Own.fly(0, 100);
    start();
    const auto markersAfter = [&](float seconds) {
        frame(seconds);
        return m_Graphics.quadsWith(L"mark");
    };

    // A tenth of the way down, and 0.15 + 0.04 to the left; the next is an eighth further, on the right.
    auto markers = markersAfter(1);
    ASSERT_THAT(markers, SizeIs(8));
    EXPECT_THAT(topCentre(markers[0]), Near(-48.45f, 25.5f));
    EXPECT_THAT(markers[0].size(), Near(30, 30));
    EXPECT_THAT(topCentre(markers[1]), Near(61.2f, 57.375f));

    // Twice round and a twentieth more: the first has become the second, and is still on the left.
    markers = markersAfter(20.5f);
    EXPECT_THAT(topCentre(markers[0]), Near(40.8f, 6.375f));
    EXPECT_THAT(topCentre(markers[1]), Near(-53.55f, 38.25f));

    EXPECT_THAT(markersAfter(1e30f), SizeIs(8));
}

} // namespace
