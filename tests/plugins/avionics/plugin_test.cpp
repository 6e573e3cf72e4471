#include "tests/plugins/avionics/avionics_test.h"
#include "tests/support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AvionicsPlugin : public AvionicsTest
{
protected:
    AvionicsPlugin() { m_Data.addRadar(); }
};

TEST_F(AvionicsPlugin, HoldsTheEngineFromStartToStop)
{
    start();
    EXPECT_THAT(heldInterfaces(),
                ElementsAre(L"ENV", L"FLT", L"GFX", L"MSG", L"MSN", L"OBJ", L"SND", L"TER", L"TXT", L"WLD"));
    EXPECT_EQ(m_Texts.loadCounts[kAvionicsStringTable], 1);

    // The fixture sees to it that nothing is left, although the avionics were not released.
    m_Plugin.reset();
    EXPECT_FALSE(intAcquire<fltIAvionicsClass>());
}

TEST_F(AvionicsPlugin, StaysInertWithoutAnEngineModule)
{
    // Must come before start(), so that the plug-in finds one module missing. Commands and frames
    // then have to pass without effect.
    m_Objects.unregister();
    start();
    avionics().fltHandleCommand(AvionicsCommand::ToggleRadar);
    frame();
    EXPECT_FALSE(avionics().fltIsRadarOn());
    EXPECT_THAT(m_Graphics.textures, IsEmpty());
}

TEST_F(AvionicsPlugin, WithoutADataFileOrAfterReleaseThereIsNoRadar)
{
    // Sends the toggle first, so that a radar which merely happened to be off would be switched on
    // and noticed.
    const auto expectNoRadar = [&] {
        avionics().fltHandleCommand(AvionicsCommand::ToggleRadar);
        frame();
        EXPECT_FALSE(avionics().fltIsRadarOn());
        EXPECT_EQ(avionics().fltGetRadarTexture(), kNoTexture);
        EXPECT_THAT(m_Graphics.heldTextures(), IsEmpty());
    };
    start();
    avionics().fltLoadAvionics(L"Missing.ini");
    avionics().fltSetAircraft(&m_Own);
    expectNoRadar();

    reload();
    EXPECT_TRUE(avionics().fltIsRadarOn());
    avionics().fltReleaseAvionics();
    expectNoRadar();
    // Setting an aircraft must not bring back what the release has dropped; only another load may.
    avionics().fltSetAircraft(&m_Own);
    expectNoRadar();
    EXPECT_EQ(m_Graphics.renderTargets.size(), 0u);
}

TEST_F(AvionicsPlugin, LetsGoOfAnAircraftThatBecomesInactive)
{
    standin::Object& bandit = addBandit(10000);
    start();
    fly(1);
    lock(bandit);
    m_Own.active = false;
    frame();
    // Checked after a single frame: the lock is gone with the radar, and nothing was cleared, so
    // no display was rendered.
    EXPECT_FALSE(avionics().fltIsRadarOn());
    EXPECT_EQ(avionics().fltGetLockedTargetId(), kNoObject);
    EXPECT_THAT(m_Graphics.clears, IsEmpty());

    m_Own.active = true;
    avionics().fltSetAircraft(&m_Own);
    // Unlike the first lock, this one has no second of flight before it. With the old contacts
    // forgotten there is nothing to lock yet, so the mode stays Search.
    lock(bandit);
    EXPECT_EQ(avionics().fltGetRadarMode(), RadarMode::Search) << "the contacts start over too";
}

TEST_F(AvionicsPlugin, PutsItsTexturesOnTheScreensOfEachCockpit)
{
    m_Data.set("F14ACockpitData", "VDIMeshNodeName=vdi|HSIMeshNodeName=hsi");
    start();
    for (standin::Object* aircraft : {&m_Own, &m_Objects.addAircraft()}) {
        avionics().fltSetAircraft(aircraft);
        frame();
        // The cockpit appears only after the aircraft was set and a frame has passed, so the
        // plug-in must still look for the nodes later on.
        standin::Cockpit& cockpit = aircraft->cockpit.emplace();
        MaterialData& vdi = cockpit.addNode(L"vdi");
        MaterialData& hsi = cockpit.addNode(L"hsi");
        // Both screens start with flags that differ from the expected ones, so each check proves a
        // change. In the stage flags 0x1F becomes 0x11.
        vdi.flags = hsi.flags = {MaterialFlag::LightEnabled, MaterialFlag::FogEnabled};
        vdi.stages[0].flags.bits = hsi.stages[0].flags.bits = 0x1F;
        m_Graphics.materialUpdates = 0;
        fly(0.1f);

        EXPECT_EQ(vdi.flags.bits, 0x80040031);
        EXPECT_EQ(vdi.stages[0].flags.bits, 0x11u);
        EXPECT_STREQ(vdi.effectShaderName, L"fltCockpitMap.fx");
        EXPECT_EQ(m_Graphics.materialUpdates, 1);
        EXPECT_EQ(hsi.flags.bits, 0x80000008);
        EXPECT_EQ(hsi.stages[0].flags.bits, 0x11u);
        EXPECT_EQ(hsi.stages[0].texture, avionics().fltGetRadarTexture());

        // With the radar off the same screen shows the warning receiver. The next aircraft begins
        // with the radar picture again, so this toggle does not carry over.
        avionics().fltHandleCommand(AvionicsCommand::ToggleRadar);
        frame();
        EXPECT_EQ(hsi.stages[0].texture, avionics().fltGetRWRTexture());
    }
}

TEST_F(AvionicsPlugin, AFrameMakesNoAllocationInAnyMode)
{
    m_Data.set("RadarData", "AvailableModes=SEARCH,TWS,STT,ACM,");
    m_Data.set("RadarDisplay", "RangeSetting=4");
    m_Data.addEveryRadarSymbol();
    m_Level = AvionicsLevel::Realistic;
    m_Mission.dataLinkActive = true;
    m_Own.selectWeapon(WeaponKind::RadarMissile, SeekerKind::SemiActiveRadar, 4);
    // 70 bandits from 35 degrees left to 34 right, with the target at 40, keep the displays busy.
    for (int i = 0; i < 70; ++i)
        addBandit(20000, i - 35.0f);
    const standin::Object& target = addBandit(8000, 40);
    start();

    // Counting starts after loading, which may allocate. It is limited to the given module, so the
    // growth of the vector below does not count.
    const AllocationCounter allocations{module()};
    std::vector<RadarMode> modes;
    const auto flyMode = [&] {
        fly(1);
        modes.push_back(avionics().fltGetRadarMode());
    };
    flyMode();
    lock(target);
    flyMode();
    // The first step leaves the single target track for Search; the other three go through the
    // remaining modes.
    for (int step = 0; step < 4; ++step) {
        avionics().fltHandleCommand(AvionicsCommand::NextMode);
        flyMode();
    }
    using enum RadarMode;
    EXPECT_THAT(modes, ElementsAre(Search, SingleTargetTrack, Search, TrackWhileScan, AirCombat, GroundMap));
    EXPECT_EQ(allocations.count(), 0);
}

// Guards the test above, which would pass just as well with a counter that saw nothing.
TEST_F(AvionicsPlugin, AllocationsAreSeenByTheCounter)
{
    start();
    const auto countLoading = [&] {
        const AllocationCounter allocations{module()};
        reload();
        return allocations.count();
    };
    // start() has already loaded once, so this count and the later ones all measure a repeated
    // load and can be compared.
    const int plain = countLoading();
    // The empty item adds no key to the file, but the ground map to the plug-in's own heap.
    m_Data.set("RadarData", "AvailableModes=SEARCH,TWS,ACM,");
    EXPECT_EQ(countLoading(), plain + 1);
    // A key's record comes from the memory manager.
    m_Data.set("RadarData", "Unknown=1");
    EXPECT_GT(countLoading(), plain + 1);
}

} // namespace
