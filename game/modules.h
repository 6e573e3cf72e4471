#pragma once

#include <initializer_list>

class iniFileClass;

/// The engine modules that the program loads. Several may be in one library.
enum class Module
{
    AddonManager,
    InputManager,
    SoundManager,
    DisplayManager,
    TextManager,
    MenuSystem,
    GraphicsEngine,
    TerrainEngine,
    FlightEngine,
    ObjectManager,
    ViewManager,
    ControlMap,
    ParticleSystem,
    EnvironmentSystem,
    WorldManager,
    MissionManager,
    MessageSystem,
    SpeechSystem,
    Fader,
};

/// A module's library is named by its [System] key, such as "FaderDLL", and is "Fader.DLL" without one. The add-on
/// manager's has no key.
void appReadLibraryNames(iniFileClass& configuration);

/// Stops at the first that fails; those before it stay loaded.
bool appLoadModules(std::initializer_list<Module> modules);
/// A module that was not loaded may be among them.
void appFreeModules(std::initializer_list<Module> modules);
