#pragma once

#include "engine/object_detect.h"
#include "engine/object_records.h"
#include "plugins/avionics/common/engine.h"
#include "plugins/avionics/rwr/settings.h"

/// The own aircraft, as its warning receiver needs to know it.
struct avnListener
{
    objIObjectClass* aircraft = nullptr;
    int id = kNoObject;
    WorldPosition position{};
    float heading = 0;
    /// A screen that keeps north up shows the emitters as they lie in the world, not as they lie to the nose.
    bool northUp = false;
    /// What the receiver can hear; null when it hears everything.
    const RadarEmissionRecord* bands = nullptr;
};

/// A radar that has the own aircraft in its beam.
struct avnEmitter
{
    /// Such a radar guides no weapon, so it never has the priority and a receiver may hide it.
    bool isSearchingEarlyWarning() const
    {
        return level == avnThreatLevel::Search && category == GroundCategory::EarlyWarningRadar;
    }

    objIObjectDetectClass& radar;
    RadarSignal signal;
    avnThreatLevel level;
    float strength;                         ///< 100 is full
    std::optional<GroundCategory> category; ///< none for an aircraft
    bool harmless;                          ///< the mission says so: it is shown, but lights nothing
    bool guidesMissile;
    Vector2 direction; ///< a unit vector on the display, where up is ahead, or north on a screen that keeps it up
    float range;       ///< metres along the ground
};

/// What reaches the receiver of one object's radar, before the bands are considered.
struct avnSignal
{
    objIObjectDetectClass& radar;
    RadarSignal kind;
    avnThreatLevel level;
    float strength;
};

/// None for the own aircraft, and for an object that is inactive, has no radar or does not point it this way.
std::optional<avnSignal> avnReceiveSignal(objIObjectClass& object, const avnListener& listener);

/// None for a radar outside the world or outside the receiver's bands. Of a lock outside them, the track that goes
/// with it may still be heard.
std::optional<avnEmitter> avnExamineEmitter(const avnEngine& engine, const avnListener& listener,
                                            objIObjectClass& object, const avnSignal& signal, bool onGround);
