/*
 * Checks the scales: a tape whose texture runs past a fixed frame, a bar that stretches, and a
 * caret that moves along a fixed scale. The tests set the aircraft's values, draw, and compare the
 * places of "frame" and "scale" and the texts, where the value comes first and the tape's labels
 * follow in rising order. Those that try several sets of keys remove the old symbols and reload
 * each time.
 */
#include "tests/plugins/avionics/hud/hud_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HudScales : public HudTest
{
protected:
    /// With a "frame" of 100 pixels and a "scale" of 200, which lies 100 pixels to the right.
    void showScale(const std::string& type, const std::string& keys)
    {
        // The keys come last, so they can replace the sizes given here, just as this ImageSize
        // replaces the one from showImage.
        showImage(type, "frame",
                  "ImageSize=0.1|ScaleImageFilename=scale|ScaleImageSize=0.2|ScaleImagePosition=0.1,0|" + keys);
    }
};

TEST_F(HudScales, TheAirspeedTapeRunsDownAsTheSpeedRises)
{
    // DisplayDigit divides the value, so 125 shows as 250. The 200 pixels of the tape cover 100
    // units, which puts labels 50 apart at a distance of 100 pixels.
    showScale("AIRSPEED_SCALE", "Scale=100|MaxValue=400|DisplayDigit=0.5|ScaleTextInterval=50|ScaleTextPosition=0.2,0|"
                                "TextFormat=%.1f|TextPosition=0.3,0");
    start();
    m_Own.floats[FloatValue::Airspeed] = 125;
    look();
    EXPECT_THAT(texts(), ElementsAre(L"250.0", L"200", L"250", L"300"));
    EXPECT_THAT(textPlace(L"250.0"), Rounded(300, 0));
    EXPECT_THAT(textPlace(L"300"), Rounded(200, -100));
    EXPECT_THAT(textPlace(L"200"), Rounded(200, 100));
    EXPECT_THAT(places(L"scale"), OnlyAt(100, 0));
    EXPECT_TRUE(quad(L"scale").wrap);
    EXPECT_FALSE(quad(L"frame").wrap);
    // 250 is two and a half turns of the texture. Whole turns drop out, and the half shifts it
    // from 0..1 to -0.5..0.5.
    EXPECT_EQ(quad(L"scale").corners[0].v, -0.5f);
    EXPECT_EQ(quad(L"scale").corners[3].v, 0.5f);

    // At the lower end no label of -50 appears. At the upper end the value stops at 400, but the
    // tape still shows the 450 beyond it.
    m_Own.floats[FloatValue::Airspeed] = 0;
    look();
    EXPECT_THAT(texts(), ElementsAre(L"0.0", L"0", L"50"));
    m_Own.floats[FloatValue::Airspeed] = 900;
    m_Graphics.screen.zoom = 2;
    look();
    EXPECT_THAT(texts(), ElementsAre(L"400.0", L"350", L"400", L"450"));
    EXPECT_THAT(textPlace(L"450"), Rounded(400, -200));
}

TEST_F(HudScales, TheHeadingTapeStartsOverAtNorthAndItsBoxHidesLabels)
{
    showScale("HEADING_SCALE",
              "Scale=40|ScaleTextInterval=10|ScaleTextUnit=10|ScaleTextFormat=%02.0f|"
              "ScaleTextPosition=0.1,-0.2|ImagePosition=0.1,-0.2|BoxObscureSize=0.04|TextFormat=%03.0f");
    m_Own.attitude.heading = radians(-7);
    start();
    look();
    // At 5 pixels to the degree, 350 lies 15 pixels left of 353, where the box of 40 pixels hides
    // its label. The labels 25 pixels away at a heading of 5 are outside it and stay.
    EXPECT_THAT(texts(), ElementsAre(L"353", L"34", L"00", L"01"));
    EXPECT_THAT(textPlace(L"34"), Rounded(100 - 65, -150));
    EXPECT_THAT(textPlace(L"01"), Rounded(100 + 85, -150));
    // 353 is eight turns of 40 degrees and 33 more.
    EXPECT_NEAR(quad(L"scale").corners[0].u, 33 / 40.0, 1e-4);

    m_Own.attitude.heading = radians(5);
    look();
    EXPECT_THAT(texts(), ElementsAre(L"005", L"35", L"00", L"01", L"02"));
}

TEST_F(HudScales, TheAltitudeScaleInItsThreeForms)
{
    const std::string common = "MaxValue=20000|DisplayUnit=0.5|TextFormat=%.0f|UseThousandsSeparator=TRUE|";
    m_Own.position.z = 6172.5;
    m_Own.floats[FloatValue::HeightAboveGround] = 2500;
    start();
    const auto drawOnly = [&](const std::string& keys) {
        forgetSymbols();
        showScale("ALTITUDE_SCALE", common + keys);
        reload();
        look();
    };

    drawOnly("Scale=1000|ScaleTextInterval=500|ZeroLSD=TRUE");
    // 6172.5 / 0.5 is 12,345, and ZeroLSD turns the last digit into 0. The label 12,500 is 155
    // units higher, at 0.2 pixels each 31 pixels up, so the tape itself follows the exact value.
    EXPECT_THAT(texts(), ElementsAre(L"12,340", L"12,000", L"12,500"));
    EXPECT_THAT(textPlace(L"12,500"), Rounded(0, -31));

    // A bar that rises from the foot of the frame through each thousand.
    drawOnly("Scale=1000|FixedScale=TRUE|StretchScale=TRUE");
    // The text counts the whole thousands, and the bar shows the other 345 as 0.345 of the frame's
    // 100 pixels.
    EXPECT_THAT(texts(), ElementsAre(L"12"));
    EXPECT_THAT(quad(L"scale").size(), Near(200, 34.5f));
    EXPECT_THAT(places(L"scale"), OnlyAt(100, 50 - 34.5f / 2));

    // A quarter of the way up, on nine tenths of the scale's height.
    drawOnly("MovingCaret=TRUE|RadarAltitude=TRUE");
    EXPECT_THAT(texts(), IsEmpty());
    // 2500 / 0.5 is 5000 of 20,000. The caret's path of 180 pixels starts 90 below the centre, and
    // a quarter of it leaves 45.
    EXPECT_THAT(places(L"frame"), OnlyAt(0, 45));
}

TEST_F(HudScales, TheValueTextNeedsTheKeyButNotAFormat)
{
    m_Own.floats[FloatValue::Airspeed] = 250.4f;
    start();
    // The label interval of 1000 keeps labels off the tape around 250, so the value is the only
    // text that can appear.
    for (const auto& [format, expected] :
         {std::pair{"", std::vector<std::wstring>{}}, {"|TextFormat=", {L"250"}}, {"|TextFormat=%.1f", {L"250.4"}}}) {
        forgetSymbols();
        showScale("AIRSPEED_SCALE", std::string{"Scale=100|MaxValue=400|ScaleTextInterval=1000"} + format);
        reload();
        look();
        EXPECT_EQ(texts(), expected) << format;
    }
}

TEST_F(HudScales, TheVerticalVelocityMovesTheCaretOrTheScale)
{
    showScale("VERTICAL_VELOCITY_SCALE", "MinValue=-50|MaxValue=50");
    showScale("VERTICAL_VELOCITY_SCALE", "MinValue=-20|MaxValue=20|MovingCaret=TRUE|ScaleMultiplier=0.5");
    m_Own.velocity.z = 25;
    start();
    look();
    EXPECT_THAT(places(L"scale"), ElementsAre(Near(100, -25), Near(100, 0)));
    // The second scale ends at 20, so its caret stops there: half of 200 pixels, times the
    // multiplier of 0.5, is 50 up.
    EXPECT_THAT(places(L"frame"), ElementsAre(Near(0, 0), Near(0, -50)));
}

TEST_F(HudScales, RangeAndClosureNeedALockedTarget)
{
    m_Data.set("RadarData", "RangeSetting[1]=20|RangeSetting[2]=20|StartRangeSetting=2");
    showScale("RADAR_RANGE_SCALE", "DisplayUnit=KM|MaxValue=40|UseRadarRangeScale=TRUE|ShowWeaponRange=TRUE|"
                                   "WeaponRangeImageFilename=limit|WeaponRangeImagePosition=0.15,0");
    showScale("RADAR_RANGE_SCALE", "DisplayUnit=KM|MaxValue=40|WeaponRangeImageFilename=limit");
    showScale("RADAR_CLOSURE_SCALE", "MinValue=-500|MaxValue=500");
    m_Own.floats[FloatValue::MinLaunchRange] = 2000;
    m_Own.floats[FloatValue::MaxLaunchRange] = 30000;
    const standin::Object& bandit = addBandit(15000);
    start();
    look();
    EXPECT_THAT(places(L"scale"), IsEmpty());

    track(bandit);
    ASSERT_EQ(avionics().fltGetRangeSetting(), 20000);
    // The target at 15 km is at three quarters of the radar's 20 km but at 0.375 of the second
    // scale's own 40, which puts the carets 45 above and 22.5 below the centre.
    EXPECT_THAT(places(L"frame"), ElementsAre(Near(0, -45), Near(0, 22.5f), Near(0, -45)));
    // Only the first scale has ShowWeaponRange. Its maximum of 30 km stops at the top end, and its
    // minimum of 2 km is a tenth of the way up.
    EXPECT_THAT(places(L"limit"), ElementsAre(Near(150, -90), Near(150, 72)));
}

TEST_F(HudScales, WhatCannotBeDrawnIsLeftOut)
{
    struct Case
    {
        const char* type;
        const char* keys;
        size_t frames, scales, texts;
    };
    m_Own.floats[FloatValue::Airspeed] = 200;
    start();
    // The counts tell which part goes: a bad Scale takes the tape and its labels but leaves the
    // value, and a bad interval takes just the labels. An interval of 1e-7 would ask for 400
    // million of them. Where MinValue equals MaxValue, the part that should move is left out and
    // the other stays.
    for (const Case& each : {
             Case{"AIRSPEED_SCALE", "Scale=0", 1, 0, 1},
             Case{"AIRSPEED_SCALE", "Scale=-100", 1, 0, 1},
             Case{"AIRSPEED_SCALE", "Scale=1e-38", 1, 0, 1},
             Case{"AIRSPEED_SCALE", "Scale=0|FixedScale=TRUE", 1, 1, 0},
             Case{"AIRSPEED_SCALE", "Scale=0|FixedScale=TRUE|StretchScale=TRUE", 1, 0, 0},
             Case{"HEADING_SCALE", "Scale=40|ScaleTextInterval=0", 1, 1, 1},
             Case{"HEADING_SCALE", "Scale=40|ScaleTextInterval=-10", 1, 1, 1},
             Case{"HEADING_SCALE", "Scale=40|ScaleTextInterval=1e-7", 1, 1, 1},
             Case{"HEADING_SCALE", "Scale=1e30", 1, 1, 1},
             Case{"ALTITUDE_SCALE", "MovingCaret=TRUE|MinValue=900", 0, 1, 0},
             Case{"VERTICAL_VELOCITY_SCALE", "MinValue=900", 1, 0, 0},
         }) {
        forgetSymbols();
        showScale(each.type, std::string{"MaxValue=900|TextFormat=%.0f|"} + each.keys);
        reload();
        look();
        EXPECT_EQ(std::tuple(places(L"frame").size(), places(L"scale").size(), texts().size()),
                  std::tuple(each.frames, each.scales, each.texts))
            << each.keys;
    }
}

} // namespace
