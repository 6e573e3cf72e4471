/*
 * Covers how the radar picks its mode and range, what it announces when they change, and how the
 * antenna steps through its bars. Most tests write keys into the data file, reload, send commands,
 * and compare the getters and the messages shown. The antenna test needs no aircraft or file: it
 * sweeps an avnAntenna over a display filled in by hand.
 */
#include "plugins/avionics/radar/antenna.h"
#include "tests/plugins/avionics/radar/radar_test.h"

#include <numeric>

namespace {

using enum AvionicsCommand;
using enum RadarMode;
using testing::ElementsAre;
using testing::IsEmpty;

using RadarModes = RadarTest;

TEST_F(RadarModes, StartsInItsStartModeUnlessOnTheGround)
{
    // STT can't be a start mode, since it needs a target from another mode, so Search is used
    // instead. A start mode that isn't available gives way to one that is, and here TWS comes
    // before ACM although the list names ACM first. With STT alone there is nothing to start in.
    const std::pair<const char*, RadarMode> cases[] = {
        {"StartMode=acm", AirCombat}, {"StartMode=STT", Search},
        {"StartMode=", Search},       {"StartMode=SEARCH|AvailableModes=ACM,TWS", TrackWhileScan},
        {"AvailableModes=STT", Off},
    };
    start();
    for (const auto& [keys, expected] : cases) {
        m_Data.set("RadarData", keys);
        m_Own.ints[IntValue::OnGround] = 0;
        reload();
        EXPECT_EQ(mode(), expected) << keys;

        m_Own.ints[IntValue::OnGround] = 1;
        reload();
        EXPECT_EQ(mode(), Off) << keys;
        // On the ground the first mode command switches the radar on in the mode it would have had
        // in the air.
        command(NextMode);
        EXPECT_EQ(mode(), expected) << keys;
    }
    EXPECT_THAT(m_Messages.shown,
                ElementsAre(L"Radar mode ACM", L"Radar mode Search", L"Radar mode Search", L"Radar mode TWS"));
}

TEST_F(RadarModes, StepsThroughTheAvailableModesAndSwitchesOff)
{
    // The trailing comma adds an empty item, which stands for the ground map. STT is listed but
    // stepping passes over it.
    m_Data.set("RadarData", "AvailableModes=SEARCH,TWS,STT,ACM,");
    start();
    std::vector<RadarMode> modes;
    for (const AvionicsCommand code : {NextMode, NextMode, NextMode, NextMode, PreviousMode, ToggleRadar, NextRange}) {
        command(code);
        modes.push_back(mode());
    }
    // NextRange comes last, while the radar is off, and changes neither the mode nor the messages.
    EXPECT_THAT(modes, ElementsAre(TrackWhileScan, AirCombat, GroundMap, Search, GroundMap, Off, Off));
    EXPECT_THAT(m_Messages.shown, ElementsAre(L"Radar mode TWS", L"Radar mode ACM", L"Radar mode Map",
                                              L"Radar mode Search", L"Radar mode Map", L"Radar off"));
    EXPECT_EQ(m_Own.radar.signal, RadarSignal::Off);
    EXPECT_EQ(avionics().fltGetRangeSetting(), 0);
    EXPECT_EQ(avionics().fltGetRangeIndex(), 0);

    frame();
    EXPECT_EQ(m_Graphics.clears.size(), 1u);
    // Switched off, the scope is still cleared but nothing is drawn on it.
    EXPECT_THAT(m_Graphics.quads, IsEmpty());
}

// PreviousRange goes down by one and, if that range isn't offered, searches upward from there.
// From 4 with only 1 and 4 offered it tries 3, moves up to 4 and so stays, without a message. From
// 1 it wraps to 4 first, and if 4 is missing, on to 1.
TEST_F(RadarModes, TheRangeSearchAlwaysRunsUpward)
{
    struct Case
    {
        const char* offered;
        int from;
        AvionicsCommand step;
        float metres;
        // Counts only the offered ranges: with 1, 3 and 4 offered, the fourth is number 3.
        int number;
        std::vector<std::wstring> messages;
    };
    const Case cases[] = {
        {"1,2,3,4", 1, NextRange, 20000, 2, {L"Range 11 nm"}},
        {"1,2,3,4", 1, PreviousRange, 80000, 4, {L"Range 43 nm"}},
        {"1,2,3,4", 4, NextRange, 10000, 1, {L"Range 5 nm"}},
        {"1,3,4", 2, NextRange, 80000, 3, {L"Range 43 nm"}},
        {"1,2,3", 1, PreviousRange, 10000, 1, {}},
        {"1,4", 4, PreviousRange, 80000, 2, {}},
        {"", 1, NextRange, 0, 1, {}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message{} << c.offered << " from " << c.from);
        m_Data.sections["RadarDisplaySEARCH"]["RangeSetting"] = c.offered;
        m_Data.sections["RadarData"]["StartRangeSetting"] = std::to_string(c.from);
        reload();
        // Only what the step itself announces is compared, so messages from loading are discarded.
        m_Messages.shown.clear();
        command(c.step);
        EXPECT_EQ(avionics().fltGetRangeSetting(), c.metres);
        EXPECT_EQ(avionics().fltGetRangeIndex(), c.number);
        EXPECT_EQ(m_Messages.shown, c.messages);
    }
}

TEST_F(RadarModes, AMessageWhoseFormatDoesNotFitIsNotShown)
{
    m_Texts.set(kAvionicsStringTable, 9, L"Range %s%n");
    m_Texts.set(kAvionicsStringTable, 2, L"100%s");
    start();
    command(NextRange);
    command(NextMode);
    // The range format asks for more than the message supplies, so it is dropped. The mode name
    // holds a %s of its own, which must come out as plain text and not be read as a format.
    EXPECT_THAT(m_Messages.shown, ElementsAre(L"Radar mode 100%s"));
}

TEST(RadarAntenna, RunsItsBarsUpAndDown)
{
    // After each sweep: where it ended, the next bar's elevation, and whether that completed a scan.
    using Turn = std::tuple<float, float, bool>;
    const auto turnsWith = [](int barCount) {
        avnRadarDisplayClass display;
        display.scanArc = 1;
        display.barCount = barCount;
        std::iota(display.barElevation.begin(), display.barElevation.begin() + barCount, 10.0f);
        avnAntenna antenna;
        antenna.restart(display.scanArc);

        std::vector<Turn> turns;
        // The arc is 2 wide and a step is 1.5, so the first sweep stops short of the edge and the
        // second is held at it. Each pair therefore makes one turn, and only the second result can
        // report a completed scan.
        while (turns.size() < 5) {
            antenna.sweep(display, 1.5f);
            const bool completed = antenna.sweep(display, 1.5f);
            turns.emplace_back(antenna.azimuth, antenna.elevation, completed);
        }
        return turns;
    };
    // The bars at 10, 11 and 12 are run up and down again, and the scan is complete on the return
    // to the first.
    EXPECT_THAT(turnsWith(3), ElementsAre(Turn{1, 11, false}, Turn{-1, 12, false}, Turn{1, 11, false},
                                          Turn{-1, 10, true}, Turn{1, 11, false}));
    // With a single bar the antenna alternates between that bar and level, so a scan still takes
    // two sweeps.
    EXPECT_THAT(turnsWith(1), ElementsAre(Turn{1, 0, false}, Turn{-1, 10, true}, Turn{1, 0, false}, Turn{-1, 10, true},
                                          Turn{1, 0, false}));
}

} // namespace
