/*
 * Flies the radar against placed targets and reads the result from the textures drawn on the
 * scope, so each check covers detection and drawing together. Targets are added, start brings the
 * radar up, and fly or frame lets the beam pass before contacts are read. Positions on the scope
 * follow from azimuth and distance: 60 degrees and the full range setting both lie 0.75 from the
 * centre. Tests that change the data file while the radar runs must reload it to see the change.
 */
#include "tests/plugins/avionics/radar/radar_test.h"

namespace {

using enum AvionicsCommand;
using standin::ObjectFlag;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using RadarDetection = RadarTest;

TEST_F(RadarDetection, FindsWhatIsInTheBeamInRangeAndInSight)
{
    auto& emission = std::get<AircraftRecord>(m_Own.record).emission;
    emission.searchFrequency = 9.5f;
    emission.searchActivity = 2;
    // Only the first point is compared, so the target at 12345 is hidden just when the line of
    // sight is asked for from the target's end.
    m_World.blocksSight = [](const WorldPosition& from, const WorldPosition&) { return from.y == 12345; };

    standin::Object& tiny = addBandit(20000, 30);
    tiny.radarCrossSection = 0;
    // Each of these fails one condition: beyond the 40 km scope, outside the 60 degree arc, about
    // 11 degrees above the nose, hidden, inactive, not targetable, without the Detect interface, a
    // ground object, and outside the world's half size of 35 km. Only the first bandit may show,
    // although its cross section is 0.
    addBandit(41000);
    addBandit(20000, 75);
    addBandit(20000, 0, 4000);
    addBandit(12345);
    addBandit(20000).active = false;
    addBandit(20000).flags.clear(ObjectFlag::Targetable);
    addBandit(20000).missingInterfaces = {ObjectInterface::Detect};
    m_Objects.addGroundObject(placeAt(20000));
    m_World.halfSize = 35000;
    addBandit(36000);
    start();

    // The edge of the beam comes to 30 degrees after two thirds of a second.
    fly(0.65f);
    EXPECT_THAT(contacts(), IsEmpty());
    fly(2 * kScanTime);
    ASSERT_THAT(contacts(), ElementsAre(L"unknown"));
    // 30 of 60 degrees gives half of 0.75 across, and 20 of 40 km is the middle of the scope.
    EXPECT_THAT(m_Graphics.quadsWith(L"unknown")[0].centre(), PointNear(0.375f, 0));
    EXPECT_THAT(tiny.painted, FieldsAre(testing::Gt(1), m_Own.id, RadarSignal::Search, 9.5f, 2));
    ASSERT_EQ(m_Mission.events.size(), 1u);
    EXPECT_EQ(m_Mission.events[0].observerId, m_Own.id);
    EXPECT_EQ(m_Mission.events[0].objectId, tiny.id);
}

TEST_F(RadarDetection, TheBeamFollowsHeadingAndPitchButNotRollAndWidensInALongFrame)
{
    // Relative to this attitude the first target is 30 degrees to the right and level with the
    // raised nose, while the second is straight ahead but 30 degrees below it. The roll of 80
    // degrees must not tilt the scan.
    m_Own.attitude = {.pitch = radians(30), .heading = radians(90), .roll = radians(80)};
    addBandit(17320, 120, 10000);
    addBandit(20000, 90);
    start();
    // The antenna jumps to 12 and then to 60 degrees, and never points at the target.
    frame(0.6f);
    ASSERT_THAT(contacts(), ElementsAre(L"unknown", L"unknown"));

    reload();
    fly(1);
    // With short frames the beam is narrow again, so the target below it is no longer found.
    ASSERT_THAT(contacts(), ElementsAre(L"unknown"));
    // Height counts for nothing here: the mark stands at the ground distance, -0.75 + 1.5 * 17320
    // / 40000 = -0.1005, not at the 20 km slant range.
    EXPECT_THAT(m_Graphics.quadsWith(L"unknown")[0].centre(), PointNear(0.375f, -0.1005f));
}

TEST_F(RadarDetection, FriendsAreKnownAtOnceOrAfterFourScansWithinTrackRange)
{
    // The third aircraft is friendly too, but at 35 km it is beyond the 30 km track range and
    // stays a plain first hit at each level.
    m_Objects.addAircraft(placeAt(20000, -20)).flags.set(ObjectFlag::Friendly);
    addBandit(20000);
    m_Objects.addAircraft(placeAt(35000, 20)).flags.set(ObjectFlag::Friendly);
    for (const AvionicsLevel level : {AvionicsLevel::Easy, AvionicsLevel::Normal}) {
        m_Level = level;
        start();
        fly(1);
        EXPECT_THAT(contacts(), ElementsAre(L"friend", L"unknown", L"hit1"));
    }

    m_Level = AvionicsLevel::Realistic;
    start();
    fly(1);
    // In Realistic a contact within track range climbs one step per scan: hit1, hit2, unknown, and
    // then friend if it is one.
    EXPECT_THAT(contacts(), ElementsAre(L"hit1", L"hit1", L"hit1"));
    fly(kScanTime);
    EXPECT_THAT(contacts(), ElementsAre(L"hit2", L"hit2", L"hit1"));
    fly(kScanTime);
    EXPECT_THAT(contacts(), ElementsAre(L"unknown", L"unknown", L"hit1"));
    fly(kScanTime);
    EXPECT_THAT(contacts(), ElementsAre(L"friend", L"unknown", L"hit1"));
}

// Measures the return indirectly. MinReturn is set just below and just above the expected value,
// and the target must show with the first and stay hidden with the second. The basic return is (60
// km / range)^4, so 30 km gives 16.
TEST_F(RadarDetection, TheRealisticReturnFallsWithRangeClutterAndJamming)
{
    using Change = void (*)(standin::Object&);
    struct Case
    {
        const char* what;
        float range; // the straight one
        float degreesDown;
        Change change;
        float expected;
    };
    const Change none = [](standin::Object&) {};
    // Flies across the line of sight and closes at only 30 m/s, slow enough to be lost in ground
    // clutter when seen from above.
    const Change beams = [](standin::Object& target) { target.velocity = {250, -30, 0}; };
    const Case cases[] = {
        {"at half the search range", 30000, 0, none, 16},
        {"capped", 10000, 0, none, 120},
        {"small", 30000, 0, [](auto& target) { target.radarCrossSection = 1; }, 4},
        {"jamming", 30000, 0, [](auto& target) { target.jamming = true, target.searchJamming = 6; }, 10},
        {"jammer off", 30000, 0, [](auto& target) { target.searchJamming = 6; }, 16},
        {"beaming, 14 degrees down", 30000, 14, beams, 16},
        {"beaming, 16 degrees down", 30000, 16, beams, 0},
        {"closing, 16 degrees down", 30000, 16, none, 16},
        {"beaming near the ground", 30000, 2,
         [](auto& target) { target.velocity = {}, target.floats[FloatValue::HeightAboveGround] = 999; }, 0},
        {"at twice MinAltitude", 30000, 2, [](auto& target) { target.floats[FloatValue::HeightAboveGround] = 100; }, 8},
        {"below MinAltitude", 30000, 2, [](auto& target) { target.floats[FloatValue::HeightAboveGround] = 49; }, 0},
        {"low, but looked up to", 30000, -2, [](auto& target) { target.floats[FloatValue::HeightAboveGround] = 9; },
         16},
    };

    m_Level = AvionicsLevel::Realistic;
    m_Own.position.z = 12000;
    start();
    const auto isSeenWith = [&](float minReturn) {
        // The reload starts the scope without contacts, so one seen under the lower threshold
        // can't linger into the next check.
        m_Data.set("RadarDisplaySEARCH", "MinReturn=" + std::to_string(minReturn));
        reload();
        fly(kScanTime);
        return !contacts().empty();
    };
    for (const Case& c : cases) {
        const float angle = radians(c.degreesDown);
        // Splits the slant range into ground distance and height, so the range to the target stays
        // the same at any angle.
        standin::Object& target = addBandit(c.range * std::cos(angle), 0, -c.range * std::sin(angle));
        c.change(target);
        // An expected return of 0 is tested with -0.01, which a zero return still passes, and then
        // with 0.01.
        EXPECT_TRUE(isSeenWith(c.expected - 0.01f)) << c.what;
        EXPECT_FALSE(isSeenWith(c.expected + 0.01f)) << c.what;
        m_Objects.remove(target.id);
    }
}

TEST_F(RadarDetection, ContactsGoWithTheirObjectOrWhenTheyLeaveTheScope)
{
    standin::Object& removed = addBandit(10000);
    standin::Object& destroyed = addBandit(10000);
    addBandit(25000);
    addBandit(10000, -50);
    addBandit(10000, 20);
    start();
    fly(1);
    EXPECT_EQ(contacts().size(), 5u);

    m_Objects.remove(removed.id);
    destroyed.active = false;
    frame();
    EXPECT_EQ(contacts().size(), 3u);
    command(PreviousRange);
    // The setting falls from 40 to 20 km, which puts the contact at 25 km off the scope.
    frame();
    EXPECT_EQ(contacts().size(), 2u);
    // After the turn the contact at -50 degrees lies at -70, outside the arc, and the one at 20
    // degrees is dead ahead at half of 20 km, the centre of the scope.
    m_Own.attitude.heading = radians(20);
    fly(2 * kFrameTime);
    ASSERT_EQ(contacts().size(), 1u);
    EXPECT_THAT(m_Graphics.quadsWith(L"unknown")[0].centre(), PointNear(0, 0));
}

TEST_F(RadarDetection, OnlyOneBuildHasTheDataLink)
{
    // All are far above the beam.
    standin::Object& reported = addBandit(20000, -30, 9000);
    reported.flags.set(ObjectFlag::Detected);
    addBandit(20000, 0, 9000);
    addBandit(20000, 70, 9000).flags.set(ObjectFlag::Detected);
    // Its ground distance would fit on the scope, but with 9 km of height the slant range is about
    // 40.5 km, just over the 40 km setting.
    addBandit(39500, 0, 9000).flags.set(ObjectFlag::Detected);
    m_Data.set("F14ACockpitData", "DLUpdateTime=0.5");

    m_Mission.dataLinkActive = true;
    start(PELLOMAR_PATH);
    fly(kScanTime);
    // The mission offers the link here, yet this start path has none; the next start has the link
    // but the mission keeps it inactive. Both must leave the scope empty.
    EXPECT_FALSE(avionics().fltHasDataLink());
    EXPECT_THAT(contacts(), IsEmpty());

    m_Mission.dataLinkActive = false;
    start(TRESSALY_PATH);
    fly(kScanTime);
    EXPECT_TRUE(avionics().fltHasDataLink());
    EXPECT_THAT(contacts(), IsEmpty());

    m_Mission.dataLinkActive = true;
    frame();
    ASSERT_THAT(contacts(), ElementsAre(L"hit1"));
    reported.position = placeAt(20000, 30, 9000);
    fly(0.45f);
    // The link refreshes positions every 0.5 s, so after 0.45 s the old place is still drawn; 0.1
    // s later the mark has moved.
    EXPECT_THAT(m_Graphics.quadsWith(L"hit1").at(0).centre(), PointNear(-0.375f, 0));
    fly(0.1f);
    ASSERT_THAT(contacts(), ElementsAre(L"hit1"));
    EXPECT_THAT(m_Graphics.quadsWith(L"hit1")[0].centre(), PointNear(0.375f, 0));
    // A contact known through the link is never painted by the beam.
    EXPECT_EQ(reported.painted.count, 0);
}

} // namespace
