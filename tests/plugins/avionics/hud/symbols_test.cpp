/*
 * Drives the HUD symbols through a simulated engine and checks which images and texts appear, and
 * where. In the fixture tests the symbols are declared with show() or showImage() before start()
 * loads them; then m_Own, the mission or the objects change and look() draws a frame to be
 * inspected. Expected places are pixels from the centre, x to the right and y down. A direction in
 * the world lies 500 times its tangent away, while layout fractions count 1000 pixels across and
 * 750 down. The last test calls the number formatter directly, without an engine.
 */
#include "plugins/avionics/hud/value_text.h"
#include "tests/plugins/avionics/hud/hud_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HudSymbols = HudTest;

TEST_F(HudSymbols, TheFlightPathMarkerShowsWhereTheAircraftGoes)
{
    showImage("FLIGHTPATH_MARKER", "marker");
    start();
    m_Own.floats[FloatValue::AngleOfAttack] = radians(10);
    m_Own.floats[FloatValue::Sideslip] = radians(-5);
    look();
    // 500 tan 5 to the left, and 500 tan 10 / cos 5 down.
    EXPECT_THAT(places(L"marker"), OnlyAt(-43.74f, 88.50f));

    // Beyond 90 degrees the path points behind the view. The tangent exists there too, but would
    // put the marker at a false place, so none may be drawn.
    m_Own.floats[FloatValue::Sideslip] = radians(100);
    look();
    EXPECT_THAT(places(L"marker"), IsEmpty());
}

TEST_F(HudSymbols, TheSteeringAndLandingCues)
{
    // The cue's ImagePosition does not enter its expected place: the height stays 0 and the
    // steering error alone moves it sideways.
    showImage("STEERING_CUE", "cue", "Scale=0.1|AwayImageFilename=cueAway|ImagePosition=0.3,0.3");
    showImage("COURSE_DEVIATION", "bar", "Scale=0.2|AwayImageFilename=barAway");
    showImage("ILS_GLIDESLOPE", "slope", "Scale=2");
    start();
    // 330 degrees must be wrapped to 30 to the left: -0.5236 rad * 0.1 * 1000 = -52.36.
    m_Own.floats[FloatValue::SteeringError] = radians(330);
    m_Own.floats[FloatValue::GlideslopeDeviation] = 0.02f;
    // The waypoint bears 10 degrees and the course is 350, so the difference has to be taken
    // across north: 20 degrees, or 0.3491 * 0.2 * 1000 = 69.81.
    m_Own.route.waypoint = placeAt(9000, 10);
    m_Own.route.course = radians(350);
    look();
    EXPECT_THAT(places(L"cue"), OnlyAt(-52.36f, 0));
    EXPECT_THAT(places(L"bar"), OnlyAt(69.81f, 0));
    EXPECT_THAT(places(L"slope"), IsEmpty());

    // More than 90 degrees off, the away image takes over and the angle counts from the opposite
    // direction. For steering that is 100 - 180 = -80 degrees, or -139.63; for the course it is 10
    // - 180 + 180 = 10 degrees, or 34.91.
    m_Own.floats[FloatValue::SteeringError] = radians(100);
    m_Own.route.course = radians(180);
    // The deviation was already 0.02 in the first look, which drew no slope. Now it shows 0.02 * 2
    // * 750 = 30 pixels above the centre.
    m_Own.ints[IntValue::LandingConfiguration] = 1;
    look();
    EXPECT_THAT(places(L"cueAway"), OnlyAt(-139.63f, 0));
    EXPECT_THAT(places(L"barAway"), OnlyAt(34.91f, 0));
    EXPECT_THAT(places(L"slope"), OnlyAt(0, -30));
    EXPECT_THAT(places(L"cue"), IsEmpty());
}

TEST_F(HudSymbols, EachDesignatorFollowsItsOwnSeeker)
{
    showImage("TD_HEAT", "heat", "ImagePosition=0,-0.1");
    showImage("TD_LASER", "laser", "ImagePosition=0,-0.1");
    showImage("TD_EO", "camera", "ImagePosition=0,-0.1");
    const standin::Object& seen = m_Objects.addGroundObject({1000, 10000, 3000});
    standin::Object& unseen = m_Objects.addGroundObject();
    // Without this interface the object still has a valid id but cannot be detected, which the
    // table keeps apart from having no object at all.
    unseen.missingInterfaces = {ObjectInterface::Detect};
    m_Mission.targetPoints[3] = {{-2000, 10000, 0}};
    start();

    // At rest a symbol sits at its ImagePosition, -0.1 * 750 = -75. From 5000 m up, the object
    // lies at 500 * 1000 / 10000 = 50 and 500 * 2000 / 10000 = 100, the target point at -100 and
    // 250.
    constexpr Vector2 kAtRest{0, -75};
    constexpr Vector2 kOnObject{50, 100};
    constexpr Vector2 kOnPoint{-100, 250};
    struct Case
    {
        SeekerKind seeker;
        int objectId;
        std::optional<int> targetPoint;
        bool designates;
        const wchar_t* symbol;
        Vector2 place;
    };
    // An empty symbol means that none of the three images may be drawn. Infrared ignores the
    // target point. Laser follows the selected object only while designating; without an object or
    // a designator it takes the target point, but an object that cannot be seen, or a point the
    // mission lacks, leaves nothing. The camera falls back to the point only when no object is
    // selected, and otherwise rests.
    for (int row = 0; const auto& [seeker, objectId, targetPoint, designates, symbol, place] : {
                          Case{SeekerKind::Infrared, seen.id, 3, false, L"heat", kOnObject},
                          Case{SeekerKind::Infrared, unseen.id, 3, false, L"heat", kAtRest},
                          Case{SeekerKind::Infrared, kNoObject, 3, false, L"heat", kAtRest},
                          Case{SeekerKind::Laser, seen.id, 3, true, L"laser", kOnObject},
                          Case{SeekerKind::Laser, seen.id, 3, false, L"laser", kOnPoint},
                          Case{SeekerKind::Laser, kNoObject, 3, true, L"laser", kOnPoint},
                          Case{SeekerKind::Laser, unseen.id, 3, true, L"", {}},
                          Case{SeekerKind::Laser, kNoObject, 4, true, L"", {}},
                          Case{SeekerKind::Television, seen.id, 3, false, L"camera", kOnObject},
                          Case{SeekerKind::ImagingInfrared, kNoObject, 3, false, L"camera", kOnPoint},
                          Case{SeekerKind::Television, unseen.id, 3, false, L"camera", kAtRest},
                          Case{SeekerKind::Television, kNoObject, {}, false, L"camera", kAtRest},
                          Case{SeekerKind::ActiveRadar, seen.id, 3, true, L"", {}},
                      }) {
        m_Own.selectWeapon(WeaponKind::Guided, seeker, 1);
        // Each row's object goes into the one field meant for its seeker and the other is cleared,
        // so an id left from the row before cannot place a symbol.
        m_Own.route.selectedTargetId = seeker == SeekerKind::Infrared ? kNoObject : objectId;
        m_Own.ints[IntValue::HeatSeekerTargetId] = seeker == SeekerKind::Infrared ? objectId : kNoObject;
        m_Own.ints[IntValue::HasDesignator] = designates;
        m_Own.route.targetPoint = targetPoint;
        look();
        SCOPED_TRACE(row++);
        for (const std::wstring name : {L"heat", L"laser", L"camera"}) {
            if (name == symbol)
                EXPECT_THAT(places(symbol), OnlyAt(place.x, place.y));
            else
                EXPECT_THAT(places(name.c_str()), IsEmpty());
        }
    }
}

TEST_F(HudSymbols, ALockedTargetIsBoxedAndDescribed)
{
    m_Data.set("HUD", "ViewportTopLeft=-0.25,-0.25|ViewportBottomRight=0.25,0.25");
    showImage("TD_RADAR", "free");
    showImage("TD_RADAR", "held", "StayOnHUD=TRUE");
    // The 40 dashes are longer than the text can hold: 31 characters are drawn, which the first
    // check counts.
    show("RADAR_RANGE_TEXT", "DisplayUnit=KM|TextFormat=%.2f|NoTargetText=" + std::string(40, '-'));
    show("RADAR_TARGET_BEARING_TEXT", "TextFormat=%03.0f");
    show("RADAR_TARGET_TAS_TEXT", "DisplayUnit=KNOTS");
    show("RADAR_TARGET_HEADING_TEXT");
    show("RADAR_TARGET_VC_TEXT");
    show("RADAR_TARGET_ALT_TEXT", "DisplayUnit=FEET|UseThousandsSeparator=TRUE|ZeroLSD=TRUE");
    show("RADAR_TARGET_ASPECT_TEXT", "LeftText=L|RightText=R");
    // This scale stays hidden until there is a target and then caps the 40 km at 8. The next one
    // has neither setting and reads 40 throughout.
    show("RADAR_RANGE_SCALE_TEXT", "DisplayUnit=KM|ShowOnlyWithTarget=TRUE|MaxValue=8");
    show("RADAR_RANGE_SCALE_TEXT", "DisplayUnit=KM");
    standin::Object& bandit = m_Objects.addAircraft({6000, 8000, 5500});
    bandit.fly(kPi, 250);
    start();
    look();
    EXPECT_THAT(texts(), ElementsAre(std::wstring(31, L'-'), L"40"));
    EXPECT_THAT(places(L"held"), IsEmpty());

    track(bandit);
    // 500 * 6000 / 8000 = 375 to the right and 500 * 500 / 8000 = 31.25 up. That is outside the
    // viewport, so the image with StayOnHUD is moved inwards along x while the free one is not.
    EXPECT_THAT(places(L"free"), OnlyAt(375, -31.25f));
    EXPECT_THAT(places(L"held"), OnlyAt(750 - kCentre.x, -31.25f));
    // It flies south, so the aircraft is 37 degrees to the right of its nose.
    EXPECT_THAT(texts(), ElementsAre(L"10.01", L"037", L"486", L"180", L"250", L"18,040", L"143R", L"8", L"40"));

    bandit.missingInterfaces = {ObjectInterface::Detect};
    // Drawn directly instead of through look(), so the single box expected is the one from the
    // frame before. A second would mean that the undetectable target was still boxed.
    avionics().fltDrawHUD();
    EXPECT_EQ(places(L"free").size(), 1u) << "a target that cannot be seen is none";
}

TEST_F(HudSymbols, TheMissileCues)
{
    showImage("ASE_RADAR", "radarCircle", "ImagePosition=0,0.1|ImageSize=0.2|AspectCaretImage=radarCaret");
    showImage("ASE_HEAT", "heatCircle", "ImagePosition=0.1,0|AspectCaretImage=heatCaret");
    showImage("RADAR_AIM_DOT", "dot");
    showImage("RADAR_AIM_DOT", "radarDot", "OnlyWithRadarMissiles=TRUE");
    showImage("BREAK_X", "break");
    // Lists the textures in drawing order, leaving out quads that went into a render target
    // instead of onto the screen.
    const auto drawn = [&] {
        std::vector<std::wstring> names;
        for (const standin::DrawnQuad& each : m_Graphics.quads) {
            if (each.renderTexture == kRenderToScreen)
                names.push_back(each.textureName);
        }
        return names;
    };
    standin::Object& bandit = addBandit(8000);
    bandit.fly(kHalfPi, 280);
    m_Own.selectWeapon(WeaponKind::RadarMissile, SeekerKind::SemiActiveRadar, 2);
    // Exactly the bandit's distance, which is not yet too close. The break cross appears below
    // when the minimum is one metre more.
    m_Own.floats[FloatValue::MinLaunchRange] = 8000;
    start();
    look();
    EXPECT_THAT(drawn(), ElementsAre(L"radarCircle"));

    track(bandit);
    EXPECT_THAT(drawn(), ElementsAre(L"radarCircle", L"radarCaret", L"dot", L"radarDot"));
    // It crosses to the right and shows its right side. At 1000 m/s it is met where the tangent is 280 / 960.
    EXPECT_THAT(places(L"radarCaret"), OnlyAt(0, 75));
    // The caret takes the circle's place and size, 0.2 * 1000 = 200 pixels both ways, and shows
    // the aspect by its rotation alone.
    EXPECT_THAT(quad(L"radarCaret").size(), Near(200, 200));
    EXPECT_NEAR(quad(L"radarCaret").angle(), kHalfPi, 1e-4);
    // The sideways 280 m/s leave sqrt(1000² - 280²) = 960 m/s along the line of sight, hence 500 *
    // 280 / 960 = 145.83.
    EXPECT_THAT(places(L"dot"), OnlyAt(145.83f, 0));

    m_Own.selectWeapon(WeaponKind::InfraredMissile, SeekerKind::Infrared, 2);
    m_Own.floats[FloatValue::MinLaunchRange] = 8001;
    look();
    EXPECT_THAT(drawn(), ElementsAre(L"heatCircle", L"heatCaret", L"dot", L"break"));

    // The minimum range is still 8001, yet with the gun neither the cross nor a circle remains.
    m_Own.selectWeapon(WeaponKind::Gun, SeekerKind::Unguided, 2);
    look();
    EXPECT_THAT(drawn(), ElementsAre(L"dot"));
}

TEST_F(HudSymbols, TheFlightTexts)
{
    show("AIRSPEED_TEXT", "DisplayUnit=KNOTS|DisplayDigit=10");
    show("ALTITUDE_TEXT", "DisplayUnit=FEET|UseThousandsSeparator=TRUE");
    show("RADAR_ALT_TEXT", "TextFormat=R %.0f");
    show("MACH_TEXT", "TextFormat=%.2f");
    show("ALPHA_TEXT", "DisplayUnit=DEG|TextFormat=%.1f");
    show("FLIGHT_PATH_TEXT", "DisplayUnit=DEG");
    show("CURRENT_G_TEXT", "TextFormat=%.1f");
    show("MAX_G_TEXT", "TextFormat=%.1f");
    show("WAYPOINT_ID_TEXT", "TextFormat=WP%02d");
    show("WAYPOINT_RANGE_TEXT", "DisplayUnit=NM|TextFormat=%.1f");
    show("ALT_LOW_TEXT", "Text=LOW");
    // Has no text of its own and must add nothing to the list expected below.
    show("TEXT");
    // The flight path angle is pitch less angle of attack: 3 - 8 = -5 degrees.
    m_Own.attitude.pitch = radians(3);
    m_Own.floats[FloatValue::Airspeed] = 180;
    m_Own.floats[FloatValue::HeightAboveGround] = 700;
    m_Own.floats[FloatValue::Mach] = 0.71f;
    m_Own.floats[FloatValue::AngleOfAttack] = radians(8);
    m_Own.route.waypointIndex = 2;
    // 5000 m away on the ground, or 2.7 nautical miles. The height difference of 5000 m must not
    // count, as it would make 3.8.
    m_Own.route.waypoint = {3000, -4000, 0};
    start();
    // The high load comes first, so that the maximum has to outlast the frame that drew it.
    for (float load : {6.5f, 2.0f}) {
        m_Own.floats[FloatValue::LoadFactor] = load;
        look();
    }
    EXPECT_THAT(texts(), ElementsAre(L"35", L"16,404", L"R 700", L"0.71", L"8.0", L"-5", L"2.0", L"6.5", L"WP03",
                                     L"2.7", L"LOW"));

    // Loading anew forgets the maximum, which starts again from the present load of 2.
    reload();
    look();
    EXPECT_EQ(texts().at(7), L"2.0");
}

TEST_F(HudSymbols, TheWeaponsName)
{
    show("SELECTED_WEAPON_TEXT", "Text=other|NoWeaponText=none|GunText=gun|HeatText=heat|RadarText=radar|BombText=bomb|"
                                 "EOText=tv|LaserText=laser|ARMText=arm|ActiveRadarText=active");
    start();
    using enum SeekerKind;
    // The order of the rows matters: a radar missile without a seeker keeps the name of the radar
    // seeker seen last, so the same pair gives "active" after ActiveRadar and "radar" after
    // SemiActiveRadar. Kinds and seekers without a name of their own, even -1, fall back to Text.
    const std::tuple<int, SeekerKind, const wchar_t*> kCases[] = {
        {0, NoSeeker, L"none"},      {1, Unguided, L"gun"},    {2, Infrared, L"heat"},         {3, NoSeeker, L"radar"},
        {3, ActiveRadar, L"active"}, {3, NoSeeker, L"active"}, {3, SemiActiveRadar, L"radar"}, {3, NoSeeker, L"radar"},
        {4, Unguided, L"bomb"},      {5, Laser, L"laser"},     {5, ImagingInfrared, L"tv"},    {5, Infrared, L"other"},
        {6, NoSeeker, L"arm"},       {7, Unguided, L"other"},  {8, Laser, L"laser"},           {9, Laser, L"other"},
        {-1, Laser, L"other"}};
    for (const auto& [weapon, seeker, name] : kCases) {
        m_Own.selectWeapon(static_cast<WeaponKind>(weapon), seeker, 1);
        look();
        EXPECT_THAT(texts(), ElementsAre(name)) << weapon;
    }
}

TEST_F(HudSymbols, TheMasterArmAndTheWeaponCount)
{
    showImage("MASTER_ARM", "replaced", "OnFilename=on|OffFilename=off|HideWithGuns=TRUE|ImagePosition=0.1,0");
    // With no OffText this one draws nothing while the arm is off, and with no OnText it shows
    // Text when on.
    show("MASTER_ARM_TEXT", "Text=ARM");
    show("MASTER_ARM_TEXT", "Text=ARM|OnText=HOT|OffText=SAFE|HideWithGuns=TRUE");
    show("WEAPON_COUNT_TEXT", "GunRoundMultiplier=0.5");
    show("WEAPON_COUNT_TEXT", "TextFormat=x%d|HideWithGuns=TRUE");
    start();

    m_Own.selectWeapon(WeaponKind::Bomb, SeekerKind::Unguided, 6);
    look();
    EXPECT_THAT(texts(), ElementsAre(L"SAFE", L"6", L"x6"));
    EXPECT_THAT(places(L"off"), OnlyAt(100, 0));

    m_Own.ints[IntValue::MasterArmOn] = 1;
    look();
    EXPECT_THAT(texts(), ElementsAre(L"ARM", L"HOT", L"6", L"x6"));
    EXPECT_THAT(places(L"on"), OnlyAt(100, 0));

    // 201 rounds * 0.5 = 100.5 shows as 100. The multiplier left the six bombs alone. All symbols
    // with HideWithGuns vanish.
    m_Own.selectWeapon(WeaponKind::Gun, SeekerKind::Unguided, 201);
    look();
    EXPECT_THAT(texts(), ElementsAre(L"ARM", L"100"));
    EXPECT_THAT(places(L"on"), IsEmpty());
}

// Formats come from the data file, and printf has undefined behaviour when a conversion does not
// match its argument. %s would read a number as a pointer and %n would write through one, so a
// format must be checked before use.
TEST_F(HudSymbols, AFormatThatDoesNotFitGivesWayToTheDefault)
{
    show("ALTITUDE_TEXT", "TextFormat=%s");
    show("ALTITUDE_TEXT", "TextFormat=%f%n");
    show("WAYPOINT_ID_TEXT", "TextFormat=%.1f");
    show("HEADING_SCALE", "Scale=10|ScaleTextInterval=10|TextFormat=%d|ScaleTextFormat=%s%s");
    // A file name pattern is a format too. This one must not lead to any texture being loaded.
    show("ATTITUDE_BARS", "ImageFilename=%s%n.tga|StepInterval=30");
    m_Own.attitude.heading = radians(21);
    start();
    look();
    EXPECT_THAT(texts(), ElementsAre(L"5000", L"5000", L"1", L"21", L"20"));
    EXPECT_THAT(m_Graphics.heldTextures(), testing::Each(testing::Not(testing::EndsWith(L".tga"))));
}

TEST(HudValueText, SeparatesThousandsAboveAThousand)
{
    // Fractions are cut off, not rounded. There is at most one separator, before the last three
    // digits, and only for values above 1000: 1000.4 gets it, 1000 and -5000 do not.
    const std::tuple<float, bool, const wchar_t*> kCases[] = {
        {12345.6f, false, L"12,345"}, {12345.6f, true, L"12,340"}, {1234567, false, L"1234,567"},
        {1000.4f, false, L"1,000"},   {1000, true, L"1000"},       {-5000, false, L"-5000"}};
    for (const auto& [value, zeroesLastDigit, expected] : kCases) {
        FixedText<32> text;
        // A divisor of 0 leaves the value undivided.
        avnFormatValueText(
            text, value, {.format = {}, .separatesThousands = true, .zeroesLastDigit = zeroesLastDigit, .divisor = 0});
        EXPECT_STREQ(text, expected);
    }
}

} // namespace
