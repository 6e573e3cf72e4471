#pragma once

#include "engine/vector.h"

#include <cstdint>

class gfxIRenderTargetClass;
class objIObjectClass;

enum class RadarMode : int32_t
{
    Off = 0,
    Search = 1,
    TrackWhileScan = 2,
    SingleTargetTrack = 3,
    AirCombat = 4,
    GroundMap = 5,
    Reserved6 = 6,
    Reserved7 = 7,
    Television = 8,
};

/// The pilot's commands that concern the avionics; they ignore every other value.
enum class AvionicsCommand : int32_t
{
    ToggleRadar = 25,
    NextMode = 26,
    PreviousMode = 27,
    NextRange = 28,
    PreviousRange = 29,
    NextContact = 30,
    PreviousContact = 31,
    LockContact = 32,
    LockSelectedTarget = 33,
    Unlock = 34,
};

/// Any other value asks for the `Sam` light.
enum class BandLight : int32_t
{
    Sam = 0,
    Low = 1,
    Middle = 2,
    High = 3
};

/// The avionics of one aircraft type, registered by a plug-in. The flight engine loads the data file, attaches the
/// aircraft, calls `fltUpdate`, `fltRenderDisplays` and `fltDrawHUD` each frame, and releases the avionics before it
/// frees the plug-in, all on one thread. Textures stay the avionics' own and are `kNoTexture` when absent.
class fltIAvionicsClass
{
public:
    static constexpr const wchar_t* kCode = L"AVN";

    virtual void fltLoadAvionics(const wchar_t* dataFilePath, int unused = 0) = 0;
    virtual void fltReleaseAvionics() = 0;

    /// Null detaches the aircraft.
    virtual void fltSetAircraft(objIObjectClass* aircraft) = 0;

    /// The frame time is in seconds.
    virtual void fltUpdate(float dt) = 0;
    virtual void fltHandleCommand(AvionicsCommand command) = 0;
    virtual int fltIsRadarOn() = 0;

    /// `Television` while the TV display is selected, whatever the radar does.
    virtual RadarMode fltGetRadarMode() = 0;

    /// `kNoObject` without a lock.
    virtual int fltGetLockedTargetId() = 0;

    /// Writes null without a lock.
    virtual void fltGetLockedTarget(objIObjectClass** target) = 0;

    /// Metres; -1 without a lock.
    virtual float fltGetLockedTargetRange() = 0;

    /// Metres per second; 0 without a lock.
    virtual float fltGetLockedTargetClosure() = 0;

    /// Also nonzero when the last single-target track was entered from that mode.
    virtual int fltIsACMSelected() = 0;

    /// 1 with the unit direction to the locked target's lead point, in the aircraft's axes; 0 writes nothing.
    virtual int fltGetLeadDirection(Vector3* direction) = 0;

    /// Draws the cockpit screens into their textures.
    virtual void fltRenderDisplays() = 0;

    /// Draws on the current render target; called in 2-D mode, which is on again afterwards.
    virtual void fltDrawHUD() = 0;

    /// Starts, changes or stops the warning receiver's sound, as the last `fltRenderDisplays` asked.
    virtual void fltUpdateWarningSound() = 0;
    virtual void fltStopWarningSound() = 0;
    virtual int fltGetRadarTexture() = 0;
    virtual int fltGetRWRTexture() = 0;
    virtual int fltGetTVTexture() = 0;
    virtual int fltGetExtraTextureA() = 0;
    virtual int fltGetExtraTextureB() = 0;
    virtual int fltGetExtraTextureC(int index) = 0;
    virtual int fltHasCCIPSymbol() = 0;

    /// Nonzero when the HUD's last frame had an aiming solution, or there is no HUD.
    virtual int fltHasAimingSolution() = 0;

    /// 1 with the unit direction, in world axes, toward where the weapon would hit; else 0.
    virtual int fltGetAimingPoint(Vector3* direction) = 0;
    virtual int fltIsTVActive() = 0;

    /// Sets the viewport, field of view and flags with which the engine renders the TV camera's picture.
    virtual void fltSetupTVView(gfxIRenderTargetClass* view) = 0;

    /// Writes the TV camera's position and answers its argument.
    virtual WorldPosition* fltGetCameraState(WorldPosition* position) = 0;

    /// Writes the TV camera's orientation.
    virtual void fltGetCameraData(Matrix3* axes) = 0;
    virtual int fltIsTVTracking() = 0;
    virtual int fltReservedA() = 0;
    virtual int fltReservedB(int argument) = 0;
    virtual int fltReservedC() = 0;

    /// Metres; 0 while the radar is off.
    virtual float fltGetRangeSetting() = 0;

    /// Counted from 1 among the ranges that the mode offers; 0 while the radar is off.
    virtual int fltGetRangeIndex() = 0;
    virtual int fltReservedD() = 0;

    /// These eight are the warning receiver's lights as of the last `fltRenderDisplays`: nonzero when lit.
    virtual int fltGetRWRAirThreat() = 0;
    virtual int fltGetRWRSpareLight() = 0;
    virtual int fltGetRWRGroundTrack() = 0;
    virtual int fltGetRWRBandLight(BandLight light) = 0;
    virtual int fltGetRWRLaunch() = 0;
    virtual int fltGetRWRLock() = 0;
    virtual int fltGetRWRSearch() = 0;
    virtual int fltGetRWRUnknownThreat() = 0;

    virtual int fltHasDataLink() = 0;

    /// The first of the designated targets, or the locked one while none is designated; else `kNoObject`.
    virtual int fltGetDesignatedTargetId() = 0;

    /// Drops the first designation; the others move up.
    virtual void fltDropDesignation() = 0;
    virtual double fltReservedE() = 0;
    virtual double fltReservedF() = 0;
    virtual double fltReservedG() = 0;

protected:
    ~fltIAvionicsClass() = default;
};
