/*
 * Keeps the radar's state for one aircraft and advances it frame by frame. Settings are loaded
 * first; attach then resets the rest and may switch the radar on. In a frame, beginFrame drops a
 * lock whose target is gone, and update refreshes position and contacts before it runs the scan or
 * track step of the current mode. Commands go through handleCommand to the mode, range and locking
 * methods.
 */
#include "plugins/avionics/radar/radar.h"

#include "plugins/avionics/radar/detection.h"
#include "plugins/avionics/radar/scans.h"
#include "plugins/avionics/tv/tv_display.h"

void avnRadarClass::load(const avnRadarSettings& settings)
{
    m_State.settings = settings;
    // The last display serves until a mode is selected. With no displays the index is 0 instead of
    // -1.
    m_State.settingsIndex = std::max(settings.displayCount - 1, 0);
}

void avnRadarClass::release()
{
    m_State = {};
    m_DataLink.reset();
    m_DesignationLimit = 0;
}

void avnRadarClass::attach(objIObjectClass* aircraft)
{
    avnOwnAircraft& own = m_State.own = avnOwnAircraft{aircraft};
    // No name in AvailableModes stands for the television, so it is the camera that makes this
    // mode selectable.
    if (m_TVDisplay.avnHasCamera())
        m_State.settings.availableModes.add(RadarMode::Television);
    avnRadarReset();
    if (!own.info || !m_State.settings.isLoaded())
        return;

    avnRadarUpdatePosition(m_State);
    // A gunsight-only radar comes on even on the ground.
    if (m_State.settings.gunsightOnly || !own.info->objGetIntValue(IntValue::OnGround))
        switchOn();
    if (const auto* record = objQueryDataRecord<AircraftRecord>(*own.info))
        own.emission = &record->emission;
}

// Leaves the settings, settingsIndex, the own aircraft and the data link alone. The settings must
// be loaded by now if the acquisition symbol is to start at its home position.
void avnRadarClass::avnRadarReset()
{
    m_State.mode = m_State.previousMode = RadarMode::Off;
    m_State.shownDisplay.reset();
    deselectTV();
    m_State.rangeIndex = 0;
    m_State.rangeValid = false;
    m_State.antenna = {};
    m_State.previousAzimuth = m_State.targetElevation = 0;
    m_State.scanCount = 0;
    m_State.contacts = {};
    m_State.acquisition = {.position = m_State.settings.acqResetPosition};
    avnRadarDropLock(m_State);
}

void avnRadarClass::loseAircraft()
{
    m_State.own = {};
    switchOff();
}

void avnRadarClass::beginFrame()
{
    if (m_State.lock && !isLockAlive())
        avnRadarDropLock(m_State);
    // The count can be read because hasActiveRadarMissile has also tested own.info.
    m_DesignationLimit = hasActiveRadarMissile() ? m_State.own.info->objGetIntValue(IntValue::WeaponCount) : 0;
}

void avnRadarClass::update(float dt)
{
    // Saved before the scan moves the antenna, so the two azimuths span this frame's movement.
    m_State.previousAzimuth = m_State.antenna.azimuth;
    avnRadarUpdatePosition(m_State);
    // Contacts age before the scan, so one that the beam finds in this frame is refreshed
    // afterwards.
    avnRadarAgeContacts(m_Engine, m_State);
    if (m_DataLink)
        m_DataLink->avnDataLinkUpdate(m_Engine, m_State, dt);

    if (isIn(RadarMode::Search)) {
        avnRadarScanSearch(m_Engine, m_State, dt);
        avnRadarMoveAcqSymbol(m_State, dt);
    } else if (isIn(RadarMode::TrackWhileScan)) {
        avnRadarScanTWS(m_Engine, m_State, dt);
        avnRadarMoveAcqSymbol(m_State, dt);
    } else if (isIn(RadarMode::SingleTargetTrack)) {
        m_AcqProgress < 1 ? avnRadarAcquireSTT(dt) : avnRadarTrackSTT();
    } else if (isIn(RadarMode::AirCombat)) {
        // If the object is gone, takeAsLock answers false and the radar stays in ACM, to scan
        // again in the next frame.
        if (const avnRadarContact* contact = avnRadarScanACM(m_Engine, m_State, dt); contact && takeAsLock(*contact))
            avnRadarEnterSTT();
    }
}

void avnRadarClass::handleCommand(AvionicsCommand command)
{
    using enum AvionicsCommand;
    if (!m_State.settings.isLoaded())
        return;
    // A ranging radar has one mode and one range and picks its own target; the pilot can only reject that.
    if (m_State.settings.gunsightOnly && command != ToggleRadar) {
        // Relies on the order of the enumerators: those from NextContact to Unlock must stay
        // together.
        if (command >= NextContact && command <= Unlock)
            avnRadarUnlock();
        return;
    }

    switch (command) {
    case ToggleRadar:
        return avnRadarToggle();
    case NextMode:
        return avnRadarStepMode(+1);
    case PreviousMode:
        return avnRadarStepMode(-1);
    case NextRange:
        return avnRadarStepRange(+1);
    case PreviousRange:
        return avnRadarStepRange(-1);
    case NextContact:
        return avnRadarNextContact();
    case PreviousContact:
        return avnRadarPreviousContact();
    case LockContact:
        return avnRadarLockContact();
    case LockSelectedTarget:
        return avnRadarLockSelectedTarget();
    case Unlock:
        return avnRadarUnlock();
    }
}

bool avnRadarClass::isLocked() const
{
    return (isIn(RadarMode::SingleTargetTrack) || isIn(RadarMode::TrackWhileScan)) && m_State.lock && isLockAlive();
}

// The engine may have deleted the target since the last frame, so its id is looked up before the pointer is used.
bool avnRadarClass::isLockAlive() const
{
    const avnObjectRef& lock = m_State.lock;
    // Comparing the pointers also rejects an id that now belongs to another object. Callers test
    // that there is a lock first, because the object is used here without a null check.
    return m_Engine.objects->objGetObject(lock.id) == lock.object && lock.object->objIsActive();
}

bool avnRadarClass::hasActiveRadarMissile() const
{
    return m_State.own.info && objGetSeekerKind(*m_State.own.info) == SeekerKind::ActiveRadar;
}

// Counts the offered ranges below the current one. With indexes 0, 2 and 3 offered, index 3 is
// number 3. Without a range the index is -1 and the answer is 1.
int avnRadarClass::rangeNumber() const
{
    int number = 1;
    for (int index = 0; index < m_State.rangeIndex; ++index)
        number += m_State.displaySettings().rangeMask[index];
    return number;
}
