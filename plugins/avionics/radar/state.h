#pragma once

#include "engine/object_detect.h"
#include "engine/object_info.h"
#include "engine/object_motion.h"
#include "plugins/avionics/radar/antenna.h"
#include "plugins/avionics/radar/contact_table.h"
#include "plugins/avionics/radar/settings.h"

/// An object of the engine, or none, with the two interfaces that are asked for in every frame. Either may be null.
struct avnObjectRef
{
    avnObjectRef() = default;
    explicit avnObjectRef(objIObjectClass* target)
        : object{target},
          id{target ? target->objGetId() : kNoObject},
          core{objQueryInterface<objIObjectCoreClass>(target)},
          info{objQueryInterface<objIObjectInfoClass>(target)}
    {}

    explicit operator bool() const { return object != nullptr; }

    /// Zero without a Core interface.
    Vector3 velocity() const
    {
        Vector3 result{};
        if (core)
            core->objGetVelocity(&result);
        return result;
    }

    objIObjectClass* object = nullptr;
    int id = kNoObject;
    objIObjectCoreClass* core = nullptr;
    objIObjectInfoClass* info = nullptr;
};

/// The aircraft that carries the radar. Its place is that of the last frame with the radar on.
struct avnOwnAircraft : avnObjectRef
{
    using avnObjectRef::avnObjectRef;

    const RadarEmissionRecord* emission = nullptr;
    WorldPosition position{};
    Matrix3 orientation = kIdentityMatrix;
    Attitude angles{};
};

/// The cursor on the scope that runs to the selected contact. Only a contact that it has reached can be locked.
struct avnAcquisitionSymbol
{
    Vector2 position{}; ///< display coordinates
    bool onContact = false;
    float resetTimer = 0; ///< seconds without a contact
};

/// All that the radar knows. The radar changes it; the scope and the avionics' queries read it.
struct avnRadarState
{
    bool isOn() const { return mode != RadarMode::Off; }
    /// What the radar scans and maps with. STT and TV keep the settings of the mode before them.
    const avnRadarDisplayClass& displaySettings() const { return settings.displays[settingsIndex]; }

    avnRadarSettings settings;
    avnOwnAircraft own;
    WorldPosition radarPosition{};

    RadarMode mode = RadarMode::Off;
    RadarMode previousMode = RadarMode::Off; ///< the one that STT was last entered from
    bool tvActive = false;                   ///< the TV display is the selected one, whatever the mode
    int settingsIndex = 0;
    std::optional<int> shownDisplay; ///< the display section whose symbols the scope draws

    int rangeIndex = 0;
    float currentRange = 0;
    bool rangeValid = false; ///< false in a mode that offers no range setting

    avnAntenna antenna;
    float previousAzimuth = 0; ///< the antenna's, a frame ago
    float targetElevation = 0; ///< what the scope shows: the beam's, or the locked target's
    unsigned scanCount = 0;    ///< completed scans; in STT every frame is one

    avnContactTable contacts;
    avnAcquisitionSymbol acquisition;

    avnObjectRef lock;
    float lockedRange = 0;     ///< the straight distance, as last measured
    float lockedElevation = 0; ///< in the aircraft's axes, as last measured
    float lockedClosure = 0;
};

/// Reads who and where the aircraft is, and where its antenna. There must be an aircraft.
void avnRadarUpdatePosition(avnRadarState& radar);
/// Tells the aircraft what its radar does, and to whom.
void avnRadarNotifyAircraft(const avnRadarState& radar);
/// Also tells the aircraft.
void avnRadarDropLock(avnRadarState& radar);
