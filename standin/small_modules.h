/*
 * Gives the engine's small modules just enough behaviour to be called. Their methods write their
 * name and arguments to the journal, except `addHasModuleData` and `fltGetAircraftDirectory`,
 * which only answer from a field. Where the caller needs an answer, it comes from a public field
 * that can be set before the call, or is a fixed success.
 */
#pragma once

#include "engine/addon_manager.h"
#include "engine/control_map.h"
#include "engine/flight_engine.h"
#include "engine/input_manager.h"
#include "engine/network_layer.h"
#include "standin/journal.h"
#include "standin/names.h"

// The engine modules that have next to nothing to stand in for.

namespace standin {

struct AddonManager : addIAddonManagerClass
{
    using Interface = addIAddonManagerClass;

    bool hasModuleData = false;

    int addHasModuleData() override { return hasModuleData; }
    // An override that takes over the start should still call this one, as it writes the journal
    // line.
    int addInitialize() override
    {
        journal(L"addInitialize");
        return 1;
    }
    void addShutdown() override { journal(L"addShutdown"); }
};

struct InputManager : inpIInputManagerClass
{
    using Interface = inpIInputManagerClass;

    void inpSetActive(int active) override { journal(L"inpSetActive %d", active); }
};

struct ControlMap : ctlIControlMapClass
{
    using Interface = ctlIControlMapClass;

    void ctlSetDirectory(const wchar_t* folder) override { journal(L"ctlSetDirectory %s", folder); }
};

struct NetworkLayer : netINetworkLayerClass
{
    using Interface = netINetworkLayerClass;

    void netDeactivate() override { journal(L"netDeactivate"); }
};

/// Its run ends at once; a derived class brings the flight.
struct FlightEngine : fltIFlightEngineClass
{
    using Interface = fltIFlightEngineClass;

    // With these defaults the version is accepted and the run leads on to the next phase. Other
    // values take the caller down its other paths.
    VersionCheck versionCheck = VersionCheck::Accepted;
    PhaseResult result = PhaseResult::NextPhase;
    std::wstring aircraftFolder;

    void fltSetScreenshotDirectory(const wchar_t* folder) override { journal(L"fltSetScreenshotDirectory %s", folder); }
    VersionCheck fltCheckVersion(const wchar_t* buildStamp) override
    {
        journal(L"fltCheckVersion %s", buildStamp);
        return versionCheck;
    }
    void fltSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) override
    {
        journal(L"fltSetDirectories %s|%s", installFolder, modsFolder);
    }
    // The path is only noted; no configuration is read here.
    PhaseResult fltRun(const wchar_t* configurationPath) override
    {
        journal(L"fltRun %s", configurationPath);
        return result;
    }
    // The folder is empty until `aircraftFolder` is set.
    void fltGetAircraftDirectory(wchar_t* folder, int size) override { copyOut(aircraftFolder, folder, size); }
};

} // namespace standin
