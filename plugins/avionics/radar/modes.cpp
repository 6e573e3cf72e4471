/*
 * Moves the radar between off, its scanning modes and the television, and steps its range setting.
 * A change of mode has two stages. avnRadarSelectMode stores the mode and restarts display,
 * antenna and range; enterMode then does what the mode itself needs, and announceMode tells the
 * pilot. The second stage can depend on m_ModeBeforeSelect, which the first leaves behind, so it
 * has to come after it.
 */
#include "plugins/avionics/common/text_format.h"
#include "plugins/avionics/radar/radar.h"
#include "plugins/avionics/tv/tv_display.h"
#include "plugins/support/geometry/scalars.h"

namespace {

// Numbers in the string table, where the names of the modes have the modes' own numbers.
constexpr int kModeMessage = 7;
constexpr int kRadarOffMessage = 8;
constexpr int kRangeMessage = 9;

constexpr float kNauticalMilesPerMetre = 0.0005399f;

const wchar_t* tableText(const avnEngine& engine, int number)
{
    return engine.texts->txtGetStringByNumber(kAvionicsStringTable, number);
}

// The string table can be modded too, and the message system trusts its format, so it only gets finished texts.
template <typename... Values>
void showMessage(const avnEngine& engine, int number, const Values&... values)
{
    FixedText<260> message;
    if (avnFormatText(message, tableText(engine, number), values...))
        engine.messages->msgShowMessage(L"%s", message.c_str());
}

// The count is added because a remainder in C++ keeps the sign of the dividend: mode 0 stepped by
// -1 becomes the last mode.
RadarMode stepped(RadarMode mode, int step)
{
    return static_cast<RadarMode>((static_cast<int>(mode) + step + kRadarModeCount) % kRadarModeCount);
}

/// STT is only ever entered by locking a target.
bool isSelectable(const avnRadarSettings& settings, RadarMode mode)
{
    // Off is not selectable either, since the settings reader passes over mode number 0. Cycling
    // therefore cannot switch the radar off.
    return mode != RadarMode::SingleTargetTrack && settings.availableModes.has(mode);
}

} // namespace

void avnRadarClass::avnRadarToggle()
{
    if (m_State.isOn()) {
        switchOff();
        showMessage(m_Engine, kRadarOffMessage);
    } else {
        switchOn();
        announceMode();
    }
}

void avnRadarClass::switchOff()
{
    m_State.mode = RadarMode::Off;
    m_State.shownDisplay.reset();
    m_TVDisplay.avnSelect(false);
    m_State.tvActive = false;
    avnRadarDropLock(m_State);
}

void avnRadarClass::switchOn()
{
    // Set before a mode is selected, because avnRadarSelectRange then moves the index to a range
    // that the mode's display offers.
    m_State.rangeIndex = m_State.settings.startRangeIndex;
    if (const auto mode = m_State.settings.startMode)
        avnRadarSelectIfAvailable(*mode);
    else
        avnRadarCycleMode(+1);
    enterMode();
}

void avnRadarClass::avnRadarStepMode(int step)
{
    if (!m_State.isOn()) {
        avnRadarToggle();
    } else if (isIn(RadarMode::SingleTargetTrack) && m_State.previousMode != RadarMode::AirCombat) {
        // From such an STT a step in either direction goes back instead of on. While the TV is
        // active, the first step just puts it away.
        m_State.tvActive ? deselectTV() : avnRadarLeaveSTT();
    } else {
        // When cycling finds no other mode, nothing is entered again, so the lock and the antenna
        // stay as they are.
        const RadarMode before = m_State.mode;
        avnRadarCycleMode(step);
        if (!isIn(before)) {
            enterMode();
            announceMode();
        }
    }
}

void avnRadarClass::avnRadarCycleMode(int step)
{
    // Ends after one full turn at the mode it began with. Stepping up from TWS (2) passes STT (3)
    // and stops at ACM (4) if that is available.
    for (RadarMode mode = stepped(m_State.mode, step); !isIn(mode); mode = stepped(mode, step)) {
        // Going back to ACM would only lock the same target again.
        const bool leadsBack = isIn(RadarMode::SingleTargetTrack) && mode == m_State.previousMode;
        if (isSelectable(m_State.settings, mode) && !leadsBack)
            return avnRadarSelectMode(mode);
    }
}

void avnRadarClass::avnRadarSelectIfAvailable(RadarMode mode)
{
    // The fallback steps up from the current mode, not from the one asked for.
    isSelectable(m_State.settings, mode) ? avnRadarSelectMode(mode) : avnRadarCycleMode(+1);
}

void avnRadarClass::avnRadarSelectMode(RadarMode mode)
{
    m_ModeBeforeSelect = std::exchange(m_State.mode, mode);
    if (mode == RadarMode::Off || mode == RadarMode::Television)
        return;

    avnRadarApplyDisplay(static_cast<int>(mode));
    deselectTV();
    m_State.antenna.restart(m_State.displaySettings().scanArc);
    m_State.antenna.elevation = m_State.targetElevation = m_State.settings.boresightElevation;
    m_State.previousAzimuth = m_State.antenna.azimuth;
    avnRadarSelectRange();
}

void avnRadarClass::avnRadarApplyDisplay(int index)
{
    m_State.shownDisplay = m_State.settingsIndex = index;
}

void avnRadarClass::enterMode()
{
    if (isIn(RadarMode::Search))
        avnRadarEnterSearch();
    else if (isIn(RadarMode::TrackWhileScan))
        avnRadarEnterTWS();
    else if (isIn(RadarMode::AirCombat))
        avnRadarEnterACM();
}

void avnRadarClass::avnRadarEnterSearch()
{
    m_State.antenna.returnToBar(m_State.displaySettings());
    avnRadarDropLock(m_State);
}

void avnRadarClass::avnRadarEnterTWS()
{
    m_State.antenna.returnToBar(m_State.displaySettings());
    // A lock brought from STT survives, so trackSelectedContact can go on with it without waiting
    // for the acquisition symbol, as long as its target is the selected contact.
    if (m_ModeBeforeSelect != RadarMode::Search && m_ModeBeforeSelect != RadarMode::SingleTargetTrack)
        avnRadarDropLock(m_State);
}

void avnRadarClass::avnRadarEnterACM()
{
    m_State.antenna.elevation = m_State.settings.boresightElevation;
    // Replaces the azimuth left by the restart in avnRadarSelectMode. avnRadarScanACM moves just
    // the elevation, so the beam stays here.
    m_State.antenna.azimuth = m_State.settings.boresightAzimuth;
    m_State.targetElevation = 0;
    m_State.acquisition.position = m_State.settings.acqResetPosition;
    m_State.acquisition.onContact = false;
    avnRadarDropLock(m_State);
    m_State.contacts.avnRadarClearDesignations();
}

// The TV display needs no message: its picture coming on says it all.
void avnRadarClass::announceMode()
{
    if (isIn(RadarMode::Television)) {
        m_TVDisplay.avnSelect(true);
        m_State.tvActive = true;
    } else if (m_State.isOn()) {
        showMessage(m_Engine, kModeMessage, tableText(m_Engine, static_cast<int>(m_State.mode)));
    }
}

void avnRadarClass::deselectTV()
{
    if (std::exchange(m_State.tvActive, false))
        m_TVDisplay.avnSelect(false);
}

void avnRadarClass::avnRadarStepRange(int step)
{
    if (m_State.tvActive || !m_State.isOn())
        return;
    const int before = m_State.rangeIndex;
    m_State.rangeIndex += step;
    avnRadarSelectRange();
    if (m_State.rangeIndex != before)
        showMessage(m_Engine, kRangeMessage, truncateTo<int>(m_State.currentRange * kNauticalMilesPerMetre + 0.5f));
}

void avnRadarClass::avnRadarSelectRange()
{
    const RangeMask& offered = m_State.displaySettings().rangeMask;
    int& index = m_State.rangeIndex;
    // The symbol must reach the contact again after this, and until then TWS takes no new lock.
    m_State.acquisition.onContact = false;
    m_State.rangeValid = offered.any();
    if (!m_State.rangeValid) {
        index = -1;
        m_State.currentRange = 0;
        return;
    }

    // The search runs upward whichever way the pilot stepped, so stepping down does not cross a gap in the settings.
    const int count = m_State.settings.rangeCount;
    // With four ranges of which indexes 0 and 2 are offered, stepping down from 2 tries 1 and
    // comes back to 2; stepping down from 0 wraps to 3 and comes back to 0.
    index = index < 0 ? count - 1 : index >= count ? 0 : index;
    // Ends because at least one range is offered and the settings reader sets no bit at or above
    // rangeCount.
    while (!offered[index])
        index = (index + 1) % count;
    m_State.currentRange = m_State.settings.rangeSettings[index];
}
