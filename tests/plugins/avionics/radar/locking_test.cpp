/*
 * Takes the radar from a contact to a lock and back out again, through the same commands and
 * getters a cockpit would use. The usual order is start, one or more sweeps to gain a contact, a
 * selection, time for the cursor to reach it, and then the lock command. From there the tests
 * follow the track until something ends it, or check what stands in for a lock in TWS, ACM,
 * gunsight ranging and with active missiles. Track range is 30 km unless a test changes the data,
 * and the return while tracking is (30 km / range)^4 for the usual target.
 */
#include "tests/plugins/avionics/radar/radar_test.h"

namespace {

using enum AvionicsCommand;
using enum RadarMode;
using testing::ElementsAre;
using testing::FieldsAre;

class RadarLocking : public RadarTest
{
protected:
    int lockedId() { return avionics().fltGetLockedTargetId(); }
    /// What the own aircraft has been told.
    auto reported() const { return std::pair{m_Own.radar.signal, m_Own.radar.targetId}; }

    // Selecting only sends the cursor on its way, and a lock command given before it arrives is
    // ignored.
    void selectNextAndWaitForTheCursor()
    {
        command(NextContact);
        fly(0.5f);
    }
};

TEST_F(RadarLocking, SearchesLocksTracksAndLosesTheTargetInTheNotch)
{
    m_Level = AvionicsLevel::Realistic;
    auto& emission = std::get<AircraftRecord>(m_Own.record).emission;
    emission.trackFrequency = 11;
    emission.trackActivity = 1;
    m_Own.velocity = {0, 200, 0};
    // 12 km ahead and 3.5 km below makes a slant range of 12.5 km at about 16 degrees down.
    standin::Object& bandit = addBandit(12000, 0, -3500);
    start();

    // Only the lower bar reaches down to it.
    fly(1);
    EXPECT_THAT(contacts(), testing::IsEmpty());
    fly(1);
    command(NextContact);
    frame();
    command(LockContact);
    EXPECT_EQ(mode(), Search) << "the cursor has not arrived";
    fly(0.5f);
    command(LockContact);
    EXPECT_EQ(mode(), SingleTargetTrack);
    EXPECT_THAT(reported(), FieldsAre(RadarSignal::Track, bandit.id));

    // At 12.5 km it returns (30 / 12.5)^4 = 33.2, which takes 0.301 s to acquire.
    fly(0.29f);
    // The mode has already changed and the own aircraft reports Track, but the target is told
    // nothing new until acquisition ends.
    EXPECT_EQ(bandit.painted.signal, RadarSignal::Search);
    frame();
    EXPECT_THAT(bandit.painted, FieldsAre(testing::_, m_Own.id, RadarSignal::Track, 11, 1));

    frame();
    objIObjectClass* target = nullptr;
    avionics().fltGetLockedTarget(&target);
    EXPECT_EQ(target, &bandit);
    EXPECT_EQ(avionics().fltGetDesignatedTargetId(), bandit.id);
    EXPECT_FLOAT_EQ(avionics().fltGetLockedTargetRange(), 12500);
    EXPECT_FLOAT_EQ(avionics().fltGetLockedTargetClosure(), 450);

    // Flying across the line of sight at more than 15 degrees down drops the target into ground
    // clutter, so its return falls to zero and the next frame ends the track.
    bandit.fly(radians(90), 250);
    frame();
    EXPECT_EQ(mode(), Search);
    EXPECT_THAT(reported(), FieldsAre(RadarSignal::Search, kNoObject));
    EXPECT_EQ(lockedId(), kNoObject);
    // Without a lock the range reads -1 rather than 0, while the closure reads 0.
    EXPECT_EQ(avionics().fltGetLockedTargetRange(), -1);
    EXPECT_EQ(avionics().fltGetLockedTargetClosure(), 0);
    Vector3 lead{};
    EXPECT_FALSE(avionics().fltGetLeadDirection(&lead));
}

// Runs each ending from a fresh track begun in Search, which is also where the mode commands lead:
// they end the track instead of stepping on from it.
TEST_F(RadarLocking, ATrackEndsInTheModeItCameFrom)
{
    using Event = std::function<void(standin::Object&)>;
    const std::pair<const char*, Event> cases[] = {
        {"unlock", [&](auto&) { command(Unlock); }},
        {"next mode", [&](auto&) { command(NextMode); }},
        {"previous contact", [&](auto&) { command(PreviousContact); }},
        {"destroyed", [](auto& target) { target.active = false; }},
        {"deleted", [&](auto& target) { m_Objects.remove(target.id); }},
        {"beyond the azimuth limit", [&](auto& target) { target.position = placeAt(10000, 61); }},
        {"above the elevation limit", [&](auto& target) { target.position = placeAt(1000, 0, 1800); }},
        {"behind a hill", [&](auto&) { m_World.blocksSight = [](auto&, auto&) { return true; }; }},
        {"jamming", [](auto& target) { target.jamming = true, target.trackJamming = 81; }},
    };
    m_Level = AvionicsLevel::Realistic;
    start();
    for (const auto& [what, happen] : cases) {
        standin::Object& bandit = addBandit(10000);
        // The case with the hill leaves sight blocked, which would keep the next bandit from being
        // found.
        m_World.blocksSight = {};
        reload();
        fly(1);
        lock(bandit);
        // Acquisition must be over before the event, or the lock being ended would never have
        // existed.
        fly(0.2f);
        ASSERT_EQ(lockedId(), bandit.id) << what;
        happen(bandit);
        frame();
        EXPECT_EQ(mode(), Search) << what;
        EXPECT_EQ(m_Own.radar.targetId, kNoObject) << what;
        m_Objects.remove(bandit.id);
    }
}

// Separates a lock that is refused from one that is taken and then lost. A friend, a target beyond
// 30 km and one behind the aircraft never leave Search, whereas the faint one is accepted and
// fails on the next frame.
TEST_F(RadarLocking, RefusesFriendsFarContactsAndWeakReturns)
{
    standin::Object& wingman = m_Objects.addAircraft(placeAt(10000));
    wingman.flags.set(standin::ObjectFlag::Friendly);
    standin::Object& distant = addBandit(31000);
    standin::Object& unseen = addBandit(10000, 180);
    start();
    fly(1);
    for (const standin::Object* target : {&wingman, &distant, &unseen}) {
        lock(*target);
        EXPECT_EQ(mode(), Search);
    }

    m_Level = AvionicsLevel::Realistic;
    standin::Object& faint = addBandit(15000);
    faint.radarCrossSection = 0.24f; // a return of 0.96
    start();
    fly(1);
    lock(faint);
    EXPECT_EQ(mode(), SingleTargetTrack);
    frame();
    EXPECT_EQ(mode(), Search);
}

TEST_F(RadarLocking, TheCursorRunsToItsContactFollowsItAndGoesHomeWithoutOne)
{
    m_Data.set("RadarData", "AcquisitionSymbolSpeed=2|AcquisitionResetPosY=0.625|AcquisitionResetTime=1");
    standin::Object& bandit = addBandit(10000, 40);
    start();
    fly(1);
    EXPECT_THAT(cursor(), PointNear(0, 0.625f));

    command(NextContact);
    fly(0.25f);
    // The contact is at (0.5, -0.375), so the way is 0.5 across and 1 down. The speed of 2 per
    // second applies to the longer of the two, and the other keeps pace: after 0.25 s both are
    // half done.
    EXPECT_THAT(cursor(), PointNear(0.25f, 0.125f));
    fly(0.3f);
    EXPECT_THAT(cursor(), PointNear(0.5f, -0.375f));
    m_Own.attitude.heading = radians(40);
    frame();
    // Once it has arrived the cursor stays on its contact, so the turn moves it at once and not at
    // its own speed.
    EXPECT_THAT(cursor(), PointNear(0, -0.375f));

    bandit.active = false;
    fly(1);
    // The cursor waits out the reset time of 1 s where it lost its contact, then needs another 0.5
    // s to cover the distance of 1 to its home.
    EXPECT_THAT(cursor(), PointNear(0, -0.375f));
    fly(0.6f);
    EXPECT_THAT(cursor(), PointNear(0, 0.625f));

    m_Data.set("RadarData", "AcquisitionSymbolSpeed=0");
    reload();
    frame();
    // A speed of 0 must still leave the cursor at home.
    EXPECT_THAT(cursor(), PointNear(0, 0.625f));
}

TEST_F(RadarLocking, TWSTracksTheSelectedContactAndCentresItsBarsOnIt)
{
    m_Data.set("RadarData", "StartMode=TWS");
    m_Data.set("RadarDisplayTWS", "BarElevation[1]=2|BarElevation[2]=2");
    m_Data.addSymbol("RadarDisplayTWS", "SymbolType=ELEVATION_TEXT");
    standin::Object& bandit = addBandit(10000);
    start();
    fly(1);
    // A contact alone is no lock; TWS tracks it only once it is selected and the cursor is there.
    EXPECT_EQ(lockedId(), kNoObject);
    selectNextAndWaitForTheCursor();
    EXPECT_EQ(lockedId(), bandit.id);

    bandit.position = placeAt(10000, 0, 10000);
    addBandit(10000, -30, 10000);
    fly(kScanTime);
    EXPECT_EQ(contacts().size(), 2u);
    // The target is now 45 degrees up and both bars add their 2 degrees to that. The second bandit
    // is found at the same height because the whole scan has moved up.
    EXPECT_THAT(scopeTexts(), ElementsAre(L"47"));
    m_World.blocksSight = [](auto&, auto&) { return true; };
    fly(0.1f);
    // Losing sight of the target doesn't send the bars back to level.
    EXPECT_THAT(scopeTexts(), ElementsAre(L"47"));

    m_World.blocksSight = {};
    command(LockContact);
    EXPECT_EQ(mode(), SingleTargetTrack);
    command(NextMode);
    frame();
    EXPECT_EQ(mode(), TrackWhileScan);
    EXPECT_EQ(lockedId(), bandit.id);

    command(NextContact);
    frame();
    // The new selection has no lock until the cursor reaches it, so the aircraft reports the mode
    // without a target.
    EXPECT_THAT(reported(), FieldsAre(RadarSignal::TrackWhileScan, kNoObject));
}

TEST_F(RadarLocking, ActiveMissilesGetDesignationsInsteadOfALock)
{
    m_Own.selectWeapon(WeaponKind::RadarMissile, SeekerKind::ActiveRadar, 2);
    const int ids[] = {addBandit(35000, -30).id, addBandit(35000, 0).id, addBandit(35000, 30).id};
    start();
    fly(1);

    selectNextAndWaitForTheCursor();
    command(LockContact);
    // With this weapon the lock command leads from Search to TWS and designates the contact,
    // instead of starting a single target track.
    EXPECT_EQ(mode(), TrackWhileScan);
    EXPECT_EQ(lockedId(), ids[0]);
    EXPECT_EQ(avionics().fltGetDesignatedTargetId(), ids[0]);

    command(NextContact);
    command(LockContact);
    fly(0.5f);
    EXPECT_THAT(scopeTexts(), ElementsAre(L"1")) << "the cursor had not arrived";
    command(LockContact);
    selectNextAndWaitForTheCursor();
    command(LockContact);
    frame();
    EXPECT_EQ(mode(), TrackWhileScan);
    // The weapon was set up with 2, so the third designation pushed out the first, and the two
    // that remain have moved up to 1 and 2.
    ASSERT_THAT(scopeTexts(), ElementsAre(L"1", L"2"));
    // Beside the contact ahead, which is at (0, 0.5625).
    EXPECT_EQ(m_Graphics.texts[0].x, 66);
    EXPECT_EQ(m_Graphics.texts[0].y, 24);

    EXPECT_EQ(avionics().fltGetDesignatedTargetId(), ids[1]);
    avionics().fltDropDesignation();
    EXPECT_EQ(avionics().fltGetDesignatedTargetId(), ids[2]);
    command(NextMode);
    // Changing the mode discards the designations.
    EXPECT_EQ(avionics().fltGetDesignatedTargetId(), kNoObject);
}

TEST_F(RadarLocking, ACMClimbsFromTheBoresightAndLocksTheFirstItFinds)
{
    m_Data.set("RadarData", "StartMode=ACM|BoresightAzimuth=10");
    // The first of these lies on the boresight azimuth but farther out, and the second is 10
    // degrees to its side. Neither may be locked while the beam climbs.
    addBandit(9500, 10);
    addBandit(5000, 0);
    standin::Object& first = addBandit(5000, 10, 2887);
    // This one is nearer than the expected target and at the same 30 degrees, so the lock goes by
    // the order of the contacts and not by distance.
    addBandit(2500, 10, 1443.5f);
    start();

    // Both are 30 degrees up, which the edge of the beam reaches after 0.625 s.
    fly(0.6f);
    EXPECT_EQ(mode(), AirCombat);
    fly(0.05f);
    EXPECT_EQ(mode(), SingleTargetTrack);
    EXPECT_EQ(lockedId(), first.id);
    EXPECT_TRUE(avionics().fltIsACMSelected());

    command(Unlock);
    // Unlocking starts the climb again from the bottom, so the same 0.6 s passes before the next
    // lock.
    fly(0.6f);
    EXPECT_EQ(mode(), AirCombat);
    fly(0.05f);
    command(NextMode);
    // Stepping on from a track that ACM began leaves for Search, where Unlock goes back to ACM.
    EXPECT_EQ(mode(), Search);
}

TEST_F(RadarLocking, AGunsightRadarRangesByItselfAndCanOnlyBeUnlockedOrSwitched)
{
    // Clears the usual radar data, so what isn't set below comes from the defaults.
    m_Data = {};
    m_Data.set("RadarData", "GunsightRangingOnly=TRUE|ScanBeamAngle=10");
    // A radar with modes would start switched off on the ground; this one must range all the same.
    m_Own.ints[IntValue::OnGround] = 1;
    addBandit(1500, 4);
    start();
    EXPECT_EQ(avionics().fltGetRadarTexture(), kNoTexture);

    // Each round waits for a new lock, shows that the ignored commands leave it alone, and then
    // breaks it with a command that counts as an unlock here, even the ones meant for locking.
    for (const AvionicsCommand code : {NextContact, PreviousContact, LockContact, LockSelectedTarget, Unlock}) {
        fly(0.2f);
        for (const AvionicsCommand ignored : {NextMode, PreviousMode, NextRange, PreviousRange, AvionicsCommand{35}})
            command(ignored);
        EXPECT_NEAR(avionics().fltGetLockedTargetRange(), 1500, 0.01);
        command(code);
        EXPECT_EQ(mode(), AirCombat);
    }
    command(ToggleRadar);
    EXPECT_THAT(m_Messages.shown, ElementsAre(L"Radar off"));
}

TEST_F(RadarLocking, TheLeadPointIsWhereAMissileWouldMeetTheTarget)
{
    standin::Object& bandit = addBandit(8000);
    start();
    fly(1);
    lock(bandit);
    const auto leadWith = [&](const Vector3& velocity) {
        bandit.velocity = velocity;
        frame();
        Vector3 direction{};
        EXPECT_TRUE(avionics().fltGetLeadDirection(&direction));
        return direction;
    };

    // After 10 s the target has flown 6 km and a missile of 1000 m/s 10 km.
    EXPECT_THAT(leadWith({600, 0, 0}), VectorNear({0.6f, 0.8f, 0}));
    EXPECT_THAT(leadWith({0, -300, 0}), VectorNear({0, 1, 0}));
    // At about 1237 m/s and flying away, the target can't be caught by a missile of 1000 m/s, so
    // the direction is straight at it.
    EXPECT_THAT(leadWith({300, 1200, 0}), VectorNear({0, 1, 0}));
    m_Own.velocity = {0, 2000, 0};
    m_Own.attitude.roll = radians(90);
    // An own speed of 2000 m/s takes the place of the missile's 1000: after 5 s the target has
    // flown 6 km and the missile 10 km. The result is in the aircraft's own axes, so the roll of
    // 90 degrees turns a lead to the right into one upward.
    EXPECT_THAT(leadWith({1200, 0, 0}), VectorNear({0, 0.8f, 0.6f}));
}

} // namespace
