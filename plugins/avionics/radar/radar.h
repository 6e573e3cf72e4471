#pragma once

#include "plugins/avionics/radar/data_link.h"
#include "plugins/avionics/radar/state.h"

class avnTVDisplayClass;

/// The radar's modes, and how the pilot's commands and the targets move it between them. The TV display is one of the
/// modes that the pilot steps through, so the radar switches it on and off.
class avnRadarClass
{
public:
    avnRadarClass(const avnEngine& engine, avnTVDisplayClass& tv) : m_Engine{engine}, m_TVDisplay{tv} {}

    const avnRadarState& state() const { return m_State; }

    void load(const avnRadarSettings& settings);
    void addDataLink(float period) { m_DataLink.emplace(period); }
    /// Forgets the settings and the aircraft without calling the engine, whose objects may be gone.
    void release();

    /// Starts over with this aircraft, or with none. The radar comes on unless the aircraft stands on the ground.
    void attach(objIObjectClass* aircraft);
    /// Switches off and forgets an aircraft that is no longer active.
    void loseAircraft();

    /// For every frame: drops a lock on a target that is gone, and counts the missiles to designate targets for.
    void beginFrame();
    /// For every frame with the radar on.
    void update(float dt);
    void handleCommand(AvionicsCommand command);
    void setTVActive(bool active) { m_State.tvActive = active; }
    void dropDesignation() { m_State.contacts.dropFirstDesignation(); }

    /// Whether STT or TWS holds a living target.
    bool isLocked() const;
    /// The current range setting, counted from 1 among those that the mode offers.
    int rangeNumber() const;

private:
    // modes.cpp
    void avnRadarToggle();
    void switchOff();
    void switchOn();
    void avnRadarStepMode(int step);
    void avnRadarCycleMode(int step);
    void avnRadarSelectIfAvailable(RadarMode mode);
    void avnRadarSelectMode(RadarMode mode);
    void avnRadarApplyDisplay(int index);
    void enterMode();
    void avnRadarEnterSearch();
    void avnRadarEnterTWS();
    void avnRadarEnterACM();
    void announceMode();
    void deselectTV();
    void avnRadarStepRange(int step);
    void avnRadarSelectRange();

    // locking.cpp
    void avnRadarNextContact() { stepContact(+1); }
    void avnRadarPreviousContact() { stepContact(-1); }
    void stepContact(int step);
    void avnRadarLockContact();
    void avnRadarLockSelectedTarget();
    void avnRadarUnlock();
    bool canLockContacts() const;
    /// Makes the contact's object the locked target; false when the object is gone.
    bool takeAsLock(const avnRadarContact& contact);
    void avnRadarEnterSTT();
    void avnRadarAcquireSTT(float dt);
    void avnRadarCompleteLock();
    void avnRadarTrackSTT();
    void avnRadarLeaveSTT();

    void avnRadarReset();
    bool isLockAlive() const;
    bool hasActiveRadarMissile() const;
    bool isIn(RadarMode mode) const { return m_State.mode == mode; }

    const avnEngine& m_Engine;
    avnTVDisplayClass& m_TVDisplay;
    avnRadarState m_State;
    std::optional<avnDataLink> m_DataLink;
    RadarMode m_ModeBeforeSelect = RadarMode::Off;
    float m_AcqProgress = 0; ///< STT acquires until this reaches 1, and then tracks
    int m_DesignationLimit = 0;
};
