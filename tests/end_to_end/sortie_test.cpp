/*
 * Flies one scripted sortie per avionics build and checks it by numbers and by pixels. The method
 * fly writes the flight engine's settings, runs the game once and turns the trace into m_Readings,
 * a map from names such as "Launch.range" to numbers. The expect methods then compare these
 * readings and look for colours in the screenshot of a moment, at places that the readings give in
 * pixels. None of them works before fly has succeeded, since reading throws for a name that is not
 * in the map.
 */
#include "engine/avionics.h"
#include "engine/object.h"
#include "tests/end_to_end/game_test.h"

#include <map>
#include <sstream>

using testing::ElementsAre;

namespace {

struct Build
{
    // Used as the file name of the avionics DLL and as the suffix of the test's name, so it may
    // hold only letters, digits and underscores.
    const char* name;
    bool hasDataLink;
};

struct Color
{
    int red;
    int green;
    int blue;
};

Color colorOf(uint32_t pixel)
{
    // The shift binds tighter than the mask. With shift 8, 0x00FFB020 becomes 0xFFB0 and then
    // 0xB0, which gives a green of 176.
    const auto part = [&](int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    return {part(16), part(8), part(0)};
}

bool isHUDGreen(Color color)
{
    // Green must be bright and also stand out: (40, 220, 90) passes, while white fails because 255
    // is not above 255 + 60.
    return color.green > 180 && color.green > color.red + 60 && color.green > color.blue + 50;
}

bool isAmberOrRed(Color color)
{
    // Green is left out on purpose of the range: (255, 176, 32) and (255, 0, 0) both pass, and
    // white fails by its blue.
    return color.red > 180 && color.blue < 100;
}

bool isLightGrey(Color color)
{
    return color.red > 150 && color.red == color.green && color.red == color.blue;
}

/// Whether such a pixel is in `area`, which counts from `origin`.
bool shows(const standin::Picture& picture, POINT origin, const RECT& area, bool (*isWanted)(Color))
{
    // Right and bottom are included, unlike the usual reading of a RECT. An area whose top equals
    // its bottom is thus a row of pixels and not empty.
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (isWanted(colorOf(picture.at(origin.x + x, origin.y + y))))
                return true;
        }
    }
    return false;
}

// The halves of a screen of the panel.
constexpr RECT kLeftHalf{-120, -120, -1, 120};
// Column 0 belongs to neither half, so a mark on the centre line counts for no side.
constexpr RECT kRightHalf{1, -120, 120, 120};

class Sortie : public GameTest, public testing::WithParamInterface<Build>
{
protected:
    void fly()
    {
        std::filesystem::create_directories(m_SavedGame / L"Flight");
        writeFile(m_SavedGame / L"Flight/FlightEngine.ini",
                  std::string{"[Flight]\r\nAvionicsDLL="} + GetParam().name +
                      ".DLL\r\nMissileDLL=Merrowgate.DLL\r\nAircraftFolder=Objects\\Aircraft\\Harrow\r\n");
        takeScreenshots();
        // A fatal failure leaves only this method, so the caller has to check for it before it
        // uses the readings.
        ASSERT_EQ(run(), kNormalExit);
        for (const std::wstring& line : trace({L"reading"})) {
            std::wistringstream words{line};
            std::wstring name;
            // The first word is the keyword and is overwritten by the second: "reading
            // Hit.missileEnded 1" stores 1 under Hit.missileEnded. A name that comes twice keeps
            // its last value.
            words >> name >> name;
            words >> m_Readings[name];
        }
    }

    // A missing name throws instead of passing as 0, which many of the checks would accept.
    double reading(const std::wstring& name) const { return m_Readings.at(name); }
    RadarMode radarMode(const std::wstring& moment) const
    {
        return static_cast<RadarMode>(std::lround(reading(moment + L".radarMode")));
    }
    POINT pixel(const std::wstring& name) const
    {
        return {std::lround(reading(name + L".x")), std::lround(reading(name + L".y"))};
    }

    void expectTheIntercept() const
    {
        EXPECT_EQ(radarMode(L"Search"), RadarMode::Search);
        EXPECT_EQ(reading(L"Search.lockedId"), kNoObject);
        EXPECT_EQ(radarMode(L"TrackWhileScan"), RadarMode::TrackWhileScan);
        for (const std::wstring moment : {L"Lock", L"Launch"}) {
            EXPECT_EQ(radarMode(moment), RadarMode::SingleTargetTrack);
            // The lock must be on the missile itself and not just on some object.
            EXPECT_EQ(reading(moment + L".lockedId"), reading(moment + L".missileId"));
            // The antenna is in the nose, a few metres nearer than the aircraft's middle.
            EXPECT_NEAR(reading(moment + L".range"), reading(moment + L".missileRange"), 10);
            EXPECT_EQ(reading(moment + L".missileEnded"), 0);
        }
        EXPECT_EQ(reading(L"Hit.missileEnded"), 1);
        // The lock has to go with its target.
        EXPECT_EQ(reading(L"Hit.lockedId"), kNoObject);
    }

    void expectTheBoxOnTheMissile() const
    {
        // The box is 37 pixels wide, so this allows it to be 3 pixels off.
        const standin::Picture picture = screenshot(L"Launch");
        // Each strip is one pixel thick and crosses one side of the box. The left one runs from
        // -22 to -16, three pixels to either side of -19.
        for (const RECT& side : {RECT{-22, -8, -16, -8}, {16, -8, 22, -8}, {8, -22, 8, -16}, {8, 16, 8, 22}})
            EXPECT_TRUE(shows(picture, pixel(L"Launch.missilePixel"), side, isHUDGreen));
        // It is near, and a little to the right.
        EXPECT_TRUE(shows(picture, pixel(L"Launch.radarPixel"), {8, 50, 20, 66}, isAmberOrRed));
    }

    /// The site lies to the north-west, and the threat screen keeps north up whichever way the aircraft flies.
    void expectTheMissileSiteToTheWest() const
    {
        const auto lights = [&](const std::wstring& moment) {
            return std::array{reading(moment + L".searchLight") != 0, reading(moment + L".samLight") != 0,
                              reading(moment + L".lockLight") != 0};
        };
        EXPECT_THAT(lights(L"Search"), ElementsAre(true, false, false));
        EXPECT_THAT(lights(L"Launch"), ElementsAre(true, true, false));
        EXPECT_THAT(lights(L"Designate"), ElementsAre(true, true, true));

        const standin::Picture picture = screenshot(L"Designate");
        EXPECT_TRUE(shows(picture, pixel(L"Designate.threatsPixel"), kLeftHalf, isAmberOrRed));
        // The search above would also pass if the whole panel were lit; this one ties the mark to
        // the west.
        EXPECT_FALSE(shows(picture, pixel(L"Designate.threatsPixel"), kRightHalf, isAmberOrRed));
    }

    void expectTheBombOnTheDepot() const
    {
        // Tracking must be off at the earlier moment, so that the value at BombRun shows a change.
        EXPECT_EQ(reading(L"Hit.tvTracking"), 0);
        EXPECT_NE(reading(L"BombRun.tvTracking"), 0);
        const standin::Picture picture = screenshot(L"BombRun");
        // The roof of the middle shed, clear of the sight's lines.
        EXPECT_TRUE(shows(picture, pixel(L"BombRun.cameraPixel"), {4, -14, 10, -8}, isLightGrey));
        EXPECT_TRUE(shows(picture, pixel(L"BombRun.depotPixel"), {-20, 0, -10, 0}, isHUDGreen)) << "the pipper's ring";

        // The bomb flies 1.2 km by a law of its own, in finer steps than the avionics take.
        EXPECT_LT(std::hypot(reading(L"BombRun.aim.x") - reading(L"Impact.crater.x"),
                             reading(L"BombRun.aim.y") - reading(L"Impact.crater.y")),
                  20);
    }

private:
    std::map<std::wstring, double> m_Readings;
};

TEST_P(Sortie, ShootsTheMissileDownIsWarnedAndBombsTheDepot)
{
    ASSERT_NO_FATAL_FAILURE(fly());
    EXPECT_EQ(reading(L"Flight.hasDataLink") != 0, GetParam().hasDataLink);
    // The comparison must come out false for the build without a data link, so a lock that always
    // matched the reported object would fail there.
    EXPECT_EQ(reading(L"TrackWhileScan.lockedId") == reading(L"TrackWhileScan.reportedId"), GetParam().hasDataLink);
    expectTheIntercept();
    expectTheBoxOnTheMissile();
    expectTheMissileSiteToTheWest();
    expectTheBombOnTheDepot();
    EXPECT_EQ(reading(L"End.texturesLeft"), 0);
    EXPECT_EQ(reading(L"End.graphicsMisuses"), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, Sortie, testing::Values(Build{"Tressaly", true}, Build{"Pellomar", false}),
                         [](const auto& build) { return build.param.name; });

} // namespace
