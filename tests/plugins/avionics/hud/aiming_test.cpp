/*
 * Checks where the HUD's aiming symbols say that bombs, rockets and bullets will go. A test
 * describes symbols, weapon and flight, calls `start` and `look`, and then compares two results:
 * the direction that `fltGetAimingPoint` reports and the ends of the fall lines drawn. Expected
 * directions are written as metres to the right, ahead and up from the aircraft. On the HUD, 500
 * pixels stand for a slope of 1, and y grows downwards.
 */
#include "plugins/support/geometry/vectors.h"
#include "tests/plugins/avionics/hud/hud_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

/// At 200 m/s in a vacuum, 500 m above the ground, with a gravity of 10. A bomb falls for 10 seconds, which the
/// solver's steps make 9.9.
class HudAiming : public HudTest
{
protected:
    HudAiming()
    {
        m_Environment.gravity = 10;
        m_Environment.airDensity = 0;
        m_Own.fly(0, 200);
        m_Own.floats[FloatValue::HeightAboveGround] = 500;
        m_Record.mass = 100;
        m_Own.selectWeapon(WeaponKind::Bomb, SeekerKind::Unguided, 1, &m_Store);
    }

    void selectGun()
    {
        m_Own.selectWeapon(WeaponKind::Gun, SeekerKind::NoSeeker, 500);
        GunSightRecord& sight = m_Own.gunSight.emplace();
        sight.minRange = 200;
        sight.maxRange = 2000;
        sight.defaultRange = 1000;
        m_Own.gunAmmunition.emplace().muzzleSpeed = 1000;
        m_Own.gunAmmunition->mass = 0.1f;
    }

    std::optional<Vector3> aimingPoint()
    {
        Vector3 point{};
        return avionics().fltGetAimingPoint(&point) ? std::optional{point} : std::nullopt;
    }

    // Only the direction counts, so a test can write down the impact in metres and leave the
    // length to this.
    static auto Toward(const Vector3& offset) { return Optional(VectorNear(geoNormalize(offset), 1e-3f)); }

    /// The middles of a band's two ends, from the HUD's centre.
    std::array<Vector2, 2> endsOf(size_t band) const
    {
        // The first two corners make up one end of the quad and the last two the other. `at`
        // throws if there are fewer bands, which fails the test.
        const auto [a, b, c, d] = m_Graphics.quadsWith(L"line").at(band).corners;
        return {Vector2{a.x + b.x, a.y + b.y} * 0.5f - kCentre, Vector2{c.x + d.x, c.y + d.y} * 0.5f - kCentre};
    }

    static auto About(float x, float y) { return PointNear(x, y, 0.1f); }

    // The record lives inside the store, so the store must be declared first.
    standin::Object& m_Store = m_Objects.addWeapon();
    WeaponRecord& m_Record = m_Store.record.emplace<WeaponRecord>();
};

TEST_F(HudAiming, WhatTheFlightEngineIsToldOfTheHUD)
{
    // A CCIP symbol on the VDI alone must not count for the HUD, as the checks after the first
    // frame show.
    m_Data.sections.erase("HUD");
    m_Data.set("VDI", "NavMode=Panel");
    m_Data.addSymbol("Panel", "SymbolType=CCIP");
    start();
    look();
    EXPECT_TRUE(avionics().fltHasAimingSolution()) << "without a HUD";

    // This brings the section back without a symbol. Until a frame has been drawn the answer stays
    // true.
    m_Data.set("HUD", "ViewportBottomRight=0.5,0.5");
    reload();
    EXPECT_TRUE(avionics().fltHasAimingSolution()) << "before the first frame";
    look();
    EXPECT_FALSE(avionics().fltHasCCIPSymbol() || avionics().fltHasAimingSolution() || aimingPoint());

    m_Data.addSymbol("HUDModeLanding", "SymbolType=CCIP");
    m_Own.ints[IntValue::LandingConfiguration] = 1;
    reload();
    look();
    EXPECT_TRUE(avionics().fltHasCCIPSymbol() && avionics().fltHasAimingSolution() && aimingPoint());
    look(90);
    EXPECT_FALSE(avionics().fltHasAimingSolution()) << "the landing list is not kept up out of sight";
}

TEST_F(HudAiming, ABombsFallLineRunsFromTheFlightPathThroughTheImpact)
{
    showImage("CCIP", "unused", "FallLineImage=line");
    m_Own.floats[FloatValue::AngleOfAttack] = radians(5);
    start();
    look();

    // The bomb keeps its 200 m/s in a vacuum: 200 * 9.9 = 1980 m ahead when it is 500 m lower.
    EXPECT_THAT(aimingPoint(), Toward({0, 1980, -500}));
    EXPECT_THAT(places(L"unused"), IsEmpty());
    const auto bands = m_Graphics.quadsWith(L"line");
    ASSERT_THAT(bands, SizeIs(2));
    // The impact is at 500 * 500 / 1980 = 126.26 and the flight path at 500 * tan(5 degrees) =
    // 43.74. The second band goes on from the impact.
    EXPECT_THAT(endsOf(0), ElementsAre(About(0, 126.26f), About(0, 43.74f)));
    EXPECT_THAT(endsOf(1), ElementsAre(About(0, 126.26f + 375), About(0, 126.26f)));
    EXPECT_NEAR(bands[0].size().x, 20, 1e-3);
    // One image covers both bands: its v is 0 at the flight path, 0.5 at the impact and 1 at the
    // far end.
    EXPECT_THAT(
        (std::array{bands[0].corners[0].v, bands[0].corners[3].v, bands[1].corners[0].v, bands[1].corners[3].v}),
        ElementsAre(0.5f, 0, 1, 0.5f));

    // Looking aside hides the line but keeps the solution. The laser bomb below has none at all.
    look(90);
    EXPECT_THAT(aimingPoint(), Toward({0, 1980, -500}));
    EXPECT_THAT(places(L"line"), IsEmpty());

    m_Own.selectWeapon(WeaponKind::Bomb, SeekerKind::Laser, 1, &m_Store);
    look();
    EXPECT_FALSE(avionics().fltHasAimingSolution() || aimingPoint());
}

TEST_F(HudAiming, OnlyALineThroughTheFlightPathIsDrawnWithTheImpactAboveIt)
{
    showImage("CCIP", "", "FallLineImage=line|FallFromFlightPath=FALSE|FallThroughFlightPath=TRUE");
    showImage("CCIP", "", "FallLineImage=plain");
    showImage("CCIP", "", "FallLineImage=line|FallFromFlightPath=FALSE|ImagePosition=0.1,-0.1");
    m_Own.floats[FloatValue::AngleOfAttack] = radians(20);
    start();
    look();
    EXPECT_THAT(places(L"plain"), IsEmpty());
    ASSERT_THAT(places(L"line"), SizeIs(5));
    // The flight path is at 500 * tan(20 degrees) = 181.99, now below the impact at 126.26. This
    // band belongs to the first symbol, the next one to the third, which runs from the impact to
    // its own image position.
    EXPECT_THAT(endsOf(2), ElementsAre(About(0, 181.99f), About(0, 181.99f + 375)));
    EXPECT_THAT(endsOf(3), ElementsAre(About(0, 126.26f), About(100, -75)));
}

TEST_F(HudAiming, TheLaserRangesToASelectedGroundTargetAndTheRadarToALockedOne)
{
    show("CCIP", "LaserRanging=TRUE");
    m_Data.addSymbol("HUDModeAG", "SymbolType=CCIP");
    standin::Object& hill = m_Objects.addGroundObject({0, 3000, 3000});
    standin::Object& locked = addBandit(20000, 0, -1125);
    start();
    track(locked);
    EXPECT_THAT(aimingPoint(), Toward({0, 1980, -500})) << "an aircraft's height does not count";

    // As a ground target the locked object would count too, but the laser prefers the selected
    // hill. That is 2000 m down: 20 s of fall, 19.8 in the solver's steps, make 3960 m.
    locked.flags.set(standin::ObjectFlag::Ground);
    m_Own.route.selectedTargetId = hill.id;
    look();
    EXPECT_THAT(aimingPoint(), Toward({0, 3960, -2000}));
    m_Own.setMasterMode(MasterMode::AirToGround);
    look();
    // The symbol of this mode has no laser, so the locked target's height is used: 1125 m take 15
    // s, or 14.85 in steps, which make 2970 m.
    EXPECT_THAT(aimingPoint(), Toward({0, 2970, -1125}));
}

TEST_F(HudAiming, GunAndRocketsFollowTheBoresightsOfTheDisplayLoadedLast)
{
    showImage("CCIP", "", "FallLineImage=line|ShowAnyWeapon=TRUE");
    m_Data.set("HUD", "GunBoresightAngle=40|RocketBoresightAngle=40");
    m_Data.set("VDI", "GunBoresightAngle=2|RocketBoresightAngle=-90|NavMode=None");
    start();

    // Straight down at 2.5 g in all: it is 500 m lower after 6.32 s, less one step of 0.06 s.
    m_Record.type = WeaponType::Rocket;
    m_Record.burnTime = 6.25f;
    m_Record.burnAcceleration = 1.5f;
    look();
    // Thrust straight down adds nothing forwards: 200 m/s for 6.26 s make 1252 m.
    EXPECT_THAT(aimingPoint(), Toward({0, 1252, -500}));
    EXPECT_THAT(places(L"line"), IsEmpty());

    m_Own.selectWeapon(WeaponKind::Gun, SeekerKind::NoSeeker, 500);
    look();
    EXPECT_THAT(aimingPoint(), Toward({0, 999.4f, 34.9f})) << "the bare boresight, for want of the gun's records";

    // Two seconds at 1199.4 m/s, climbing at 34.9 m/s and dropping 21 m in the steps.
    selectGun();
    look();
    EXPECT_THAT(aimingPoint(), Toward({0, 2398.8f, 69.8f - 21}));
    EXPECT_THAT(places(L"line"), IsEmpty());
}

TEST_F(HudAiming, TheLeadingSightTrailsTheTurn)
{
    showImage("LCOS", "", "FallLineImage=line|ImagePosition=0,-0.1");
    start();
    look();
    EXPECT_FALSE(avionics().fltHasAimingSolution());

    // In its one second the bullet drops 5 m, and the nose swings 0.2 up and 0.05 to the right.
    selectGun();
    m_Own.acceleration = {10, 99, 40};
    look();
    // The line's free end is left of and below the centre, against the turn. The swings of 40 /
    // 200 and 10 / 200 come out one percent smaller in the steps, and the drop adds 5 / 1000. The
    // forward acceleration of 99 plays no part.
    EXPECT_THAT(endsOf(0), ElementsAre(About(-500 * 0.0495f, 500 * (0.198f + 0.005f)), About(0, -75)));
    EXPECT_TRUE(avionics().fltHasAimingSolution());
    // This sight counts as a solution but reports no point.
    EXPECT_FALSE(aimingPoint());

    look(90);
    EXPECT_TRUE(avionics().fltHasAimingSolution());
}

TEST_F(HudAiming, TheLeadingSightTakesTheRadarsRangeAndAtTheEasyLevelTheTargetsMotion)
{
    showImage("LCOS", "", "FallLineImage=line|ImagePosition=0,-0.1");
    selectGun();
    standin::Object& bandit = addBandit(5000);
    bandit.velocity = {100, 100, 0};
    start();
    track(bandit);
    // At the sight's greatest range the drop is 20 m.
    EXPECT_THAT(endsOf(0)[0], About(0, 5));

    // In half a second the target goes 50 m to the right and comes 50 m closer.
    m_Level = AvionicsLevel::Easy;
    // The level is read from the options by a plug-in loaded anew, so the old one goes first.
    m_Plugin.reset();
    start();
    track(bandit);
    // The drop is still that of the full two seconds, and the sight moves to the side opposite to
    // the target's motion, by 12.2 pixels.
    EXPECT_THAT(endsOf(0)[0], About(500 * -50 / 2050.0f, 500 * 20 / 2050.0f));

    // One that draws away at 800 m/s is led for only the quarter second in which it gains half the range.
    m_Own.gunSight->maxRange = 400;
    bandit.velocity = {100, 1000, 0};
    look();
    // A bullet needs 0.4 s for 400 m and drops 0.8 m. In a quarter second the target gains 200 m
    // and moves 25 m sideways, which gives 62.5 pixels.
    EXPECT_THAT(endsOf(0)[0], About(500 * -25 / 200.0f, 500 * 0.8f / 200));
}

} // namespace
