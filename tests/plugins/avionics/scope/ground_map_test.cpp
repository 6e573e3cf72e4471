#include "plugins/avionics/scope/ground_map.h"
#include "tests/plugins/avionics/avionics_test.h"

namespace {

constexpr int kSize = avnGroundMap::kSize;

/// The map by itself, so that its antenna can be swept. From 875 m up, the beam meets the ground 10 km out, which is
/// half the range setting. The scope has two pixels to a cell.
class GroundMap : public EngineTest
{
protected:
    GroundMap()
    {
        avnGetEngineInterfaces(m_Engine);
        m_Radar.settings.scopeSize = 256;
        m_Radar.radarPosition = {0, 0, 874.887};
        m_Radar.currentRange = 20000;
        m_Display.limits = {.left = 27, .top = 40, .right = 229, .bottom = 240};
        m_Display.scanArc = radians(50);
        m_Display.mapPPIArc = radians(25);
        m_Display.mapBackgroundLevel = 0.25f;
        m_Display.mapHighlightLevel = 0.5f;
    }

    ~GroundMap() override { avnReleaseEngineInterfaces(m_Engine); }

    void sweep(float fromDegrees, float toDegrees)
    {
        m_Radar.previousAzimuth = radians(fromDegrees);
        m_Radar.antenna.azimuth = radians(toDegrees);
        m_Map.fill(m_Engine, m_Radar);
    }

    float cell(int row, int column) const { return m_Map.cells()[row][column]; }

    /// The smallest rectangle around the cells that are lit.
    gfxViewport litCells() const
    {
        gfxViewport box{kSize, kSize, -1, -1};
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                if (cell(row, column) > 0)
                    box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column), row};
            }
        }
        return box;
    }

    avnEngine m_Engine;
    avnRadarState m_Radar;
    avnRadarDisplayClass& m_Display = m_Radar.settings.displays[0];
    avnGroundMap m_Map;
};

TEST_F(GroundMap, TheBScopeShowsTheGroundBeyondTheHitInTheSweptColumns)
{
    // The cells run from column 14 to 114 and from row 20 to 120. Row 69 is 10 km out, and each row 198.5 m more.
    m_Terrain.isWater = [](double, double y) { return y > 11000 && y < 12000; };
    m_Terrain.normalAt = [](double, double y) { return Vector3{0, 0, y < 14000 ? 1 : y < 16000 ? 0.96f : 0.5f}; };
    m_Mission.objectAt = [](const WorldPosition& point) { return point.y > 19000 ? 7 : kNoObject; };
    sweep(2, -2);

    EXPECT_EQ(litCells(), (gfxViewport{62, 20, 66, 69}));
    EXPECT_EQ(cell(64, 62), 0.25f);
    EXPECT_EQ(cell(63, 62), 0);
    EXPECT_NEAR(cell(45, 64), 0.45f, 1e-5);
    EXPECT_EQ(cell(30, 66), 0.75f);
    EXPECT_EQ(cell(20, 66), 0.5f);

    // A beam that clears the ground leaves only noise, and only where it passed.
    m_Radar.own.angles.pitch = radians(10);
    m_Display.mapNoiseLevel = 0.1f;
    sweep(1, 2);
    EXPECT_EQ(litCells(), (gfxViewport{62, 20, 66, 120}));
    EXPECT_LT(cell(30, 66), 0.1f);
    EXPECT_EQ(cell(30, 64), 0.75f);
}

TEST_F(GroundMap, ThePPIShowsTheSweptSectorSqueezedIntoItsOwnArc)
{
    // The apex is at row 120 and column 64, a cell is 202 m, and the sector runs from 0 to 20 degrees.
    m_Display.ppi = true;
    m_Radar.own.angles.heading = radians(90);
    m_Mission.objectAt = [](const WorldPosition& point) {
        return std::atan2(point.x, point.y) > radians(120) ? 7 : kNoObject;
    };
    sweep(0, 40);

    EXPECT_EQ(litCells(), (gfxViewport{64, 22, 97, 73}));
    EXPECT_EQ(cell(70, 64), 0.25f);
    EXPECT_EQ(cell(71, 64), 0);
    EXPECT_EQ(cell(40, 85), 0.25f);
    EXPECT_EQ(cell(40, 86), 0.75f);
    EXPECT_EQ(cell(40, 94), 0);
}

// The checked build traps on a cell outside the map.
TEST_F(GroundMap, FillsStayInsideTheMapAndAskOnlyAboutRealPlaces)
{
    m_Display.mapNoiseLevel = 1;
    m_Terrain.isWater = [](double x, double y) {
        EXPECT_TRUE(std::isfinite(x + y));
        return false;
    };
    const std::pair<int, gfxViewport> scopes[] = {
        {1, {1, 1, 1, 1}}, {4, {2, 1, 1, 2}}, {128, {126, 126, 1, 1}}, {1 << 30, {1, 1, (1 << 30) - 2, (1 << 30) - 2}}};
    for (const auto& [size, limits] : scopes) {
        m_Radar.settings.scopeSize = size;
        m_Display.limits = limits;
        for (const float arc : {0.0f, 1e-6f, -1.0f, 3.0f, INFINITY}) {
            for (const float range : {20000.0f, 0.0f, -20000.0f, INFINITY}) {
                for (const bool ppi : {false, true}) {
                    m_Display.scanArc = arc;
                    m_Radar.currentRange = range;
                    m_Display.ppi = ppi;
                    sweep(-170, 400);
                    sweep(-60, 60);
                }
            }
        }
    }
    EXPECT_EQ(litCells(), (gfxViewport{0, 1, 127, 127}));
}

using GroundMapMode = AvionicsTest;

TEST_F(GroundMapMode, DrawsTheColumnUnderItsStillAntennaInGreen)
{
    m_Data.addRadar();
    m_Data.set("RadarData", "AvailableModes=,");
    m_Data.set("RadarDisplay", "RangeSetting=2|ScanRate=100|MapBackgroundLevel=0.5|MapHighlightLevel=1.5");
    m_Own.position.z = 874.887;
    m_Mission.objectAt = [](const WorldPosition& point) { return point.x < -16000 ? 7 : kNoObject; };
    start();
    fly(0.5f);

    ASSERT_EQ(m_Graphics.quads.size(), 2u);
    const std::vector<uint32_t>& texels = m_Graphics.textures[m_Graphics.quads[1].texture].picture.pixels;
    EXPECT_EQ(texels[63 * kSize + 16], 0x7F00FF00u);
    EXPECT_EQ(texels[16 * kSize + 16], 0xFF00FF00u);
    EXPECT_EQ(std::ranges::count(texels, 0u), kSize * kSize - 48);
}

} // namespace
