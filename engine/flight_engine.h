#pragma once

#include "engine/phase.h"

/// Runs the flight phase.
class fltIFlightEngineClass
{
public:
    static constexpr const wchar_t* kCode = L"FLT";

    virtual void fltSetScreenshotDirectory(const wchar_t* folder) = 0;

    /// The flight is run only when the engine accepts the stamp.
    virtual VersionCheck fltCheckVersion(const wchar_t* buildStamp) = 0;
    virtual void fltSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) = 0;

    /// Flies until the flight ends, calling the application shell's pump all the while.
    virtual PhaseResult fltRun(const wchar_t* configurationPath) = 0;

    /// The folder of the player's aircraft type. `size` counts characters with the terminator.
    virtual void fltGetAircraftDirectory(wchar_t* folder, int size) = 0;

protected:
    ~fltIFlightEngineClass() = default;
};
