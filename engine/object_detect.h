#pragma once

#include "engine/object.h"
#include "engine/vector.h"

#include <cstdint>

/// What a radar is doing to one object.
enum class RadarSignal : int32_t
{
    Off = 0,
    Search = 1,
    TrackWhileScan = 2,
    Track = 3,
    Lock = 4, ///< it guides a weapon
};

/// For `objGetDetectValueD`: the strength of the object's radar.
inline constexpr int kRadarEmission = 1;

/// How an object shows to sensors, and what its own radar does. Ranges are metres, frequencies gigahertz.
class objIObjectDetectClass : public objIObjectPartClass
{
public:
    static constexpr ObjectInterface kType = ObjectInterface::Detect;

    /// The point that sensors see.
    virtual void objGetDetectPosition(WorldPosition* position) = 0;
    virtual void objGetDetectPositionB(WorldPosition* position) = 0;
    virtual void objGetDetectPositionC(WorldPosition* position, const WorldPosition& observer) = 0;

    /// Where the object's radar seems to be when seen from `observer`.
    virtual void objGetEmitterPosition(WorldPosition* position, const WorldPosition& observer) = 0;

    /// The range at which the object can be seen.
    virtual float objGetDetectValueA() = 0;

    /// The range at which it can be recognised.
    virtual float objGetDetectValueB() = 0;
    virtual float objGetDetectValueC(const WorldPosition& observer) = 0;

    /// Square metres.
    virtual float objGetRadarCrossSection(const WorldPosition& radar) = 0;

    /// The strength of an emission at `observer`: 0 for none, 100 for full.
    virtual float objGetDetectValueD(const WorldPosition& observer, int emission) = 0;
    virtual int objDetectReservedA() = 0;
    virtual int objDetectReservedB() = 0;

    /// What this object's radar does to the object with that id.
    virtual RadarSignal objGetRadarSignal(int objectId) = 0;
    virtual float objGetRadarFrequency(RadarSignal signal) = 0;

    /// Nonzero when the signal carries missile guidance.
    virtual int objGetRadarActivity(RadarSignal signal) = 0;
    virtual float objGetDetectValueE() = 0;
    virtual float objGetDetectValueF() = 0;

    /// The name under which threat libraries list the radar, owned by the object; null for none.
    virtual const wchar_t* objGetRadarName() = 0;

    /// The radar's search range.
    virtual float objGetDetectValueG() = 0;

    /// The range of the weapons that the radar guides; 0 for none.
    virtual float objGetDetectValueH() = 0;

    /// The avionics tell their aircraft with these two what its radar does, and to which object (or `kNoObject`).
    virtual void objSetRadarLockKind(RadarSignal signal) = 0;
    virtual void objSetRadarTarget(int objectId) = 0;

    /// Tells the object that the radar of `sourceId` has it in its beam.
    virtual void objNotifyPainted(int sourceId, RadarSignal signal, float frequency, int activity) = 0;
    virtual void objDetectReservedC() = 0;
    virtual int objDetectReservedD(int argument) = 0;
    virtual int objIsJamming() = 0;

    /// What the object's jammer takes off the return of a searching radar.
    virtual float objGetJammingStrength(const WorldPosition& radar) = 0;

    /// What it takes off the return of a tracking radar.
    virtual float objGetDetectValueI(const WorldPosition& radar) = 0;
    virtual void objDetectReservedE(int first, int second, int third) = 0;
    virtual void objDetectReservedF(int first, int second, int third) = 0;
    virtual int objDetectReservedG() = 0;
    virtual int objDetectReservedH(int argument) = 0;

protected:
    ~objIObjectDetectClass() = default;
};
