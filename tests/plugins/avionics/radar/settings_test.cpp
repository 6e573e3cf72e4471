/*
 * Checks how the text of a data file becomes radar settings, without running a radar. Each test
 * fills sections of m_Data, calls read, which passes them through a real iniFileClass, and looks
 * at m_Radar. Changes to m_Data have no effect until the next read, and display looks into the
 * result of the last one.
 */
#include "plugins/avionics/radar/settings.h"
#include "tests/plugins/avionics/avionics_test.h"
#include "tests/support/ini_text.h"

namespace {

using testing::FieldsAre;

class RadarSettings : public CoreTest
{
protected:
    RadarSettings() { m_Data.set("RadarData", "AvailableModes=SEARCH"); }

    const avnRadarSettings& read()
    {
        iniFileClass ini = iniFrom(m_Data.text());
        return m_Radar = avnReadRadarSettings(ini);
    }

    const avnRadarDisplayClass& display(RadarMode mode) const { return m_Radar.displays[static_cast<int>(mode)]; }

    DataFile m_Data;
    avnRadarSettings m_Radar;
};

TEST_F(RadarSettings, ModeListsIgnoreCaseAndAnEmptyItemIsTheGroundMap)
{
    // The numbers are the RadarMode values. Blanks around a name are ignored and unknown names are
    // skipped, but an empty item between or after commas counts as mode 5. A wholly empty list has
    // no modes, and then the radar isn't loaded.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"SEARCH , tws,ACM", {1, 2, 4}}, {"STT,", {3, 5}}, {"ACM, ,TWS", {2, 4, 5}}, {"OFF,TV", {}}, {"", {}},
    };
    for (const auto& [list, expected] : cases) {
        m_Data.sections["RadarData"]["AvailableModes"] = list;
        read();
        std::vector<int> modes;
        for (int mode = 0; mode < kRadarModeCount; ++mode) {
            if (m_Radar.availableModes.has(static_cast<RadarMode>(mode)))
                modes.push_back(mode);
        }
        EXPECT_EQ(modes, expected) << list;
        EXPECT_EQ(m_Radar.isLoaded(), !expected.empty()) << list;
        EXPECT_EQ(m_Radar.startMode, std::nullopt);
    }
}

TEST_F(RadarSettings, DisplaysFallBackOnRadarDataAndThenOnTheirRanges)
{
    m_Data.set("TextureData", "RadarTextureSize=100");
    m_Data.set("RadarData", "RangeUnit=KM|TrackRange=1|TrackStrength=100|MinAltitude=70|DisplayLimitTop=9");
    for (int number = 1; number <= 9; ++number)
        m_Data.set("RadarData", "RangeSetting[" + std::to_string(number) + "]=" + std::to_string(10 * number));
    m_Data.set("RadarDisplaySEARCH", "RangeSetting=2, 4,0,9|DisplayLimitLeft=0|DisplayLimitRight=500|"
                                     "BarElevation[1]=40|BarElevation[2]=5|BarElevation[4]=80|ScanBeamAngle=10");
    m_Data.set("RadarDisplay", "SearchRange=1|MinimumSpeed=5");

    // Nine ranges are given but only eight are kept.
    EXPECT_EQ(read().rangeCount, 8);
    const avnRadarDisplayClass& search = display(RadarMode::Search);
    // Range n sets bit n - 1, so 2 and 4 give 0b1010, while 0 and 9 fall outside the ranges and
    // are ignored.
    EXPECT_EQ(search.rangeMask, 0b1010);
    // The display's own left and right are pulled in to 1 and 126, the top comes from RadarData,
    // and the bottom, given nowhere, takes the outermost value.
    EXPECT_EQ(search.limits, (gfxViewport{.left = 1, .top = 9, .right = 126, .bottom = 126}));
    EXPECT_THAT(search.detection, FieldsAre(0.01f, 70, 33.44f));
    // No search range is given for this display, so it takes its longest offered range, 4 at 40
    // km.
    EXPECT_EQ(search.searchRange, 40000);
    EXPECT_FLOAT_EQ(search.trackConstant, 2.5e11f);
    // Bar 3 is missing, so counting stops there and bar 4 with its 80 degrees is left out.
    EXPECT_EQ(search.barCount, 2);
    // The highest bar at 40 degrees plus half the beam of 10 gives 45, whose tangent is 1. The
    // lower edge is 5 degrees below level, although the lowest bar is at 5.
    EXPECT_FLOAT_EQ(search.tanUpper, 1);
    EXPECT_NEAR(search.tanLower, -0.087489, 1e-6);

    const avnRadarDisplayClass& map = display(RadarMode::GroundMap);
    EXPECT_FLOAT_EQ(map.searchConstant, 1.25e11f);
    EXPECT_EQ(map.detection.minimumSpeed, 5);
}

TEST_F(RadarSettings, AGunsightRadarHasOnlyACMWithOneRange)
{
    m_Data.set("RadarData", "GunsightRangingOnly=TRUE|ScanBeamAngle=20|RangeUnit=KM|TrackRange=1");
    read();
    EXPECT_FALSE(m_Radar.availableModes.has(RadarMode::Search));
    EXPECT_EQ(m_Radar.startMode, RadarMode::AirCombat);
    EXPECT_FLOAT_EQ(m_Radar.minElevation, radians(-20));
    // The single range is the track range, here 1 km.
    EXPECT_EQ(m_Radar.rangeSettings[0], 1000);

    const avnRadarDisplayClass& acm = display(RadarMode::AirCombat);
    EXPECT_EQ(acm.rangeMask, 1);
    EXPECT_FLOAT_EQ(acm.cosHalfBeam, 0.98480775f);
    // 1000^4 / 4, from the track range, as no search range is given.
    EXPECT_FLOAT_EQ(acm.searchConstant, 2.5e11f);
    EXPECT_THAT(acm.detection, FieldsAre(0.1f, 1000, 0));
}

// The values that carry over live outside m_Radar, since read replaces it as a whole. The outcome
// of a file thus depends on the one read before it.
TEST_F(RadarSettings, TheRangeUnitAndTheSearchArcCarryOverToTheNextFile)
{
    m_Data.set("RadarData", "RangeUnit=NM");
    m_Data.set("RadarDisplaySEARCH", "ScanArc=45");
    read();
    EXPECT_FLOAT_EQ(display(RadarMode::TrackWhileScan).scanArc, radians(45));

    m_Data = {};
    m_Data.set("RadarData", "GunsightRangingOnly=1|RangeUnit=FEET");
    m_Data.set("RadarDisplaySEARCH", "ScanArc=10");
    m_Data.set("RadarDisplayACM", "TrackRange=2");
    read();
    // FEET isn't a known unit, so the nautical miles of the first file stay in force: 2 * 1852 =
    // 3704.
    EXPECT_EQ(display(RadarMode::AirCombat).trackRange, 3704);
    // A gunsight radar doesn't read the Search display, so its 10 degrees are passed over and the
    // earlier 45 remain.
    EXPECT_FLOAT_EQ(display(RadarMode::AirCombat).scanArc, radians(45));
}

} // namespace
