#include "game/default_options.h"

#include "core/ini/ini_file.h"
#include "core/services/debug_output.h"
#include "core/services/shell_calls.h"
#include "game/option_proposals.h"

#include <variant>

namespace {

/// The defaults that are not the same everywhere.
struct Proposals
{
    const wchar_t* firstName;
    const wchar_t* lastName;
    int displayWidth;
    int displayHeight;
    float aspectRatio;
    const wchar_t* aircraft;
    const wchar_t* terrain;
    const wchar_t* modsFolder;
};

/// In place of a default: the key is removed.
struct Obsolete
{
};

struct Option
{
    const wchar_t* section;
    const wchar_t* key;
    /// Its type is the option's.
    std::variant<int, float, bool, const wchar_t*, int Proposals::*, float Proposals::*, const wchar_t * Proposals::*,
                 Obsolete>
        fallback;
};

constexpr const wchar_t* kBuiltInAircraft = L"F-14A";
constexpr const wchar_t* kMissionDate = L"09/18/1979";

// In the order in which a new file gets them.
constexpr Option kOptions[] = {
    {L"Pilot", L"LastName", &Proposals::lastName},
    {L"Pilot", L"FirstName", &Proposals::firstName},
    {L"Pilot", L"Callsign", L"Tomcat"},
    {L"Pilot", L"Service", L"USN"},

    {L"Options", L"Section", 0},

    {L"GameplayOptions", L"MissionStart", 0},
    {L"GameplayOptions", L"CockpitView", 1},
    {L"GameplayOptions", L"DisplayUnit", 0},
    {L"GameplayOptions", L"EnemySkill", 1},
    {L"GameplayOptions", L"Simulation", 1},
    {L"GameplayOptions", L"FlightModel", 1},
    {L"GameplayOptions", L"WeaponEffectiveness", 1},
    {L"GameplayOptions", L"Avionics", 1},
    {L"GameplayOptions", L"Targeting", 1},
    {L"GameplayOptions", L"HUDDisplay", 1},
    {L"GameplayOptions", L"Landing", 1},
    {L"GameplayOptions", L"Collision", 1},
    {L"GameplayOptions", L"Blackout", 1},
    {L"GameplayOptions", L"AmmoUsage", 1},
    {L"GameplayOptions", L"FuelUsage", 1},

    {L"GraphicsOptions", L"DisplayDeviceID", 0},
    {L"GraphicsOptions", L"DisplayWidth", &Proposals::displayWidth},
    {L"GraphicsOptions", L"DisplayHeight", &Proposals::displayHeight},
    {L"GraphicsOptions", L"DisplayDepth", 32},
    {L"GraphicsOptions", L"AspectRatio", &Proposals::aspectRatio},
    {L"GraphicsOptions", L"AntiAliasing", 4},
    {L"GraphicsOptions", L"ForceDX9", false},
    {L"GraphicsOptions", L"ForceVSyncOff", false},
    {L"GraphicsOptions", L"Use32BitZBuffer", true},
    {L"GraphicsOptions", L"LensFlare", 0},
    {L"GraphicsOptions", L"DetailLevel", 2},
    {L"GraphicsOptions", L"ObjectDetail", 2},
    {L"GraphicsOptions", L"ObjectTexture", 2},
    {L"GraphicsOptions", L"CockpitTexture", 2},
    {L"GraphicsOptions", L"CockpitMirrors", 1},
    {L"GraphicsOptions", L"CockpitReflection", 1},
    {L"GraphicsOptions", L"EffectsDetail", 2},
    {L"GraphicsOptions", L"TerrainDetail", 2},
    {L"GraphicsOptions", L"TerrainTexture", 2},
    {L"GraphicsOptions", L"HorizonDistance", 2},
    {L"GraphicsOptions", L"GroundObjectDensity", 2},
    {L"GraphicsOptions", L"WaterDetail", 2},
    {L"GraphicsOptions", L"CloudsDetail", 2},
    {L"GraphicsOptions", L"Shadow", 2},
    {L"GraphicsOptions", L"ObjectsFade", true},

    {L"SoundOptions", L"SoundVolume", 100},
    {L"SoundOptions", L"SpeechVolume", 100},
    {L"SoundOptions", L"MusicVolume", 75},
    {L"SoundOptions", L"NumChannels", 16},
    {L"SoundOptions", L"ReverseStereo", 0},
    {L"SoundOptions", L"SpeechSubtitles", 1},

    {L"ControlOptions", L"ControlMap", L"Default.ini"},
    {L"ControlOptions", L"Sensitivity", 90},
    {L"ControlOptions", L"DeadZone", 10},
    {L"ControlOptions", L"ForceFeedback", 1},
    {L"ControlOptions", L"ForceFeedbackGain", 100},
    {L"ControlOptions", L"TrackIR", 1},

    {L"MultiplayerOptions", L"LobbyLaunched", false},

    {L"MiscOptions", L"HUDDisplay", 1},
    {L"MiscOptions", L"ForceAIPilot", false},

    {L"InstantAction", L"AircraftType", &Proposals::aircraft},
    {L"InstantAction", L"MissionMap", &Proposals::terrain},
    {L"InstantAction", L"StartTime", L"16:30:00"},
    {L"InstantAction", L"StartDate", kMissionDate},
    {L"InstantAction", L"StartTimeDeviation", 120},
    {L"InstantAction", L"TextureSet", 0},
    {L"InstantAction", L"NationalMarking", 0},
    {L"InstantAction", L"SquadronMarking", 0},
    {L"InstantAction", L"AircraftNumber", 0},
    {L"InstantAction", L"KillMarking", 0},

    {L"SingleMission", L"AircraftType", &Proposals::aircraft},
    {L"SingleMission", L"Service", L"USN"},
    {L"SingleMission", L"MissionMap", &Proposals::terrain},
    {L"SingleMission", L"MissionType", L"SWEEP"},
    {L"SingleMission", L"MissionTime", L"RANDOM"},
    {L"SingleMission", L"MissionWeather", L"RANDOM"},
    {L"SingleMission", L"AirActivity", L"RANDOM"},
    {L"SingleMission", L"AirDefenseActivity", L"RANDOM"},
    {L"SingleMission", L"FlyAll", false},
    {L"SingleMission", L"LoadMission", false},
    {L"SingleMission", L"LoadMissionFilename", L""},
    {L"SingleMission", L"MissionDate", kMissionDate},
    {L"SingleMission", L"StartYear", 1970},
    {L"SingleMission", L"EndYear", 1984},
    {L"SingleMission", L"MissionYear", Obsolete{}},
    {L"SingleMission", L"EditMission", false},

    {L"Campaign", L"CampaignName", L""},
    {L"Campaign", L"PlayerService", L"USN"},
    {L"Campaign", L"PlayerUnit", L""},
    {L"Campaign", L"AircraftType", &Proposals::aircraft},
    {L"Campaign", L"Difficulty", L"NORMAL"},
    {L"Campaign", L"Length", L"NORMAL"},
    {L"Campaign", L"AircraftSupply", L"NORMAL"},
    {L"Campaign", L"WeaponSupply", L"NORMAL"},
    {L"Campaign", L"LoadCampaign", false},
    {L"Campaign", L"CampaignSavename", L"DefaultCampaignSave"},

    {L"Multiplayer", L"Connection", 0},
    {L"Multiplayer", L"PlayerColor", 0},
    {L"Multiplayer", L"SessionType", 0},
    {L"Multiplayer", L"GameType", 0},
    {L"Multiplayer", L"Password", L"HostSecret"},
    {L"Multiplayer", L"MaxPlayers", 8},
    {L"Multiplayer", L"IPAddress", L"127.0.0.1"},

    {L"DogfightHost", L"MissionMap", &Proposals::terrain},
    {L"DogfightHost", L"MissionDate", kMissionDate},
    {L"DogfightHost", L"Loadout", 0},
    {L"DogfightHost", L"StartTime", L"10:30:00"},
    {L"DogfightHost", L"StartTimeDeviation", 240},
    {L"DogfightHost", L"RespawnTime", 60},
    {L"DogfightHost", L"RespawnDistance", 4000.0f},
    {L"DogfightHost", L"MinHeight", 5000.0f},
    {L"DogfightHost", L"MaxHeight", 12000.0f},
    {L"DogfightHost", L"HeightDeviation", 5000.0f},
    {L"DogfightHost", L"ContrailAlt", 7000.0f},
    {L"DogfightHost", L"ScreenshotsDelay", 60},
    {L"DogfightHost", L"StartYear", 1970},
    {L"DogfightHost", L"EndYear", 1984},
    {L"DogfightHost", L"WeatherType", L"SCATTERED"},
    {L"DogfightHost", L"MissionYear", Obsolete{}},

    {L"DogfightPlayer", L"AircraftType", &Proposals::aircraft},
    {L"DogfightPlayer", L"TextureSet", L"DefaultTextureSet"},
    {L"DogfightPlayer", L"PlayerService", L"USN"},
    {L"DogfightPlayer", L"Squadron", L"DefaultTextureSet"},

    {L"CoopMission", L"MissionMap", &Proposals::terrain},
    {L"CoopMission", L"MissionDate", kMissionDate},
    {L"CoopMission", L"ContrailAlt", 7000.0f},
    {L"CoopMission", L"Service1", L"USN"},
    {L"CoopMission", L"Service2", L"SOVIET"},
    {L"CoopMission", L"Mission1", L"SWEEP"},
    {L"CoopMission", L"AircraftType1", &Proposals::aircraft},
    {L"CoopMission", L"AircraftType2", &Proposals::aircraft},
    {L"CoopMission", L"AircraftType3", L"MiG-21MF"},
    {L"CoopMission", L"AircraftType4", L"MiG-21MF"},
    {L"CoopMission", L"ScreenshotsDelay", 60},
    {L"CoopMission", L"StartYear", 0},
    {L"CoopMission", L"EndYear", 0},
    {L"CoopMission", L"WeatherType", L"SCATTERED"},
    {L"CoopMission", L"MissionYear", Obsolete{}},

    {L"MotionExporter", L"ExporterDLL", L""},

    {L"Mods", L"ModsEnabled", true},
    {L"Mods", L"Directory", &Proposals::modsFolder},
    {L"Mods", L"Editors", L"Vantorel"},

    {L"ScreenShots", L"Directory", L""},
    {L"ScreenShots", L"Format", L"JPG"},
};

/// Reading an option is what adds it.
struct OptionReader
{
    iniFileClass& file;
    const Option& option;
    const Proposals& proposals;

    void operator()(int value) const { file.iniGetInt(option.section, option.key, value); }
    void operator()(float value) const { file.iniGetFloat(option.section, option.key, value); }
    void operator()(bool value) const { file.iniGetBool(option.section, option.key, value); }
    void operator()(const wchar_t* value) const { file.iniGetString(option.section, option.key, value); }
    void operator()(Obsolete) const { file.iniDeleteKey(option.section, option.key); }

    template <typename Value>
    void operator()(Value Proposals::*proposal) const
    {
        (*this)(proposals.*proposal);
    }
};

} // namespace

bool appWriteDefaultOptions(iniFileClass& options, const wchar_t* modsFolder, const appModuleDefaults& module)
{
    const appPilotName name = options.iniWasRead() ? appPilotName{} : appProposePilotName(appCallGetUserName());
    int screenWidth = 0;
    int screenHeight = 0;
    appCallGetScreenSize(&screenWidth, &screenHeight);
    const appDisplayMode display = appProposeDisplayMode(screenWidth, screenHeight);

    const Proposals proposals{
        .firstName = name.first,
        .lastName = name.last,
        .displayWidth = display.width,
        .displayHeight = display.height,
        .aspectRatio = display.aspectRatio,
        .aircraft = strIsEmpty(module.aircraft) ? kBuiltInAircraft : module.aircraft,
        .terrain = module.terrain,
        .modsFolder = modsFolder,
    };
    for (const Option& option : kOptions)
        std::visit(OptionReader{options, option, proposals}, option.fallback);

    if (options.iniWrite())
        return true;
    dbgPrintFailure(L"...unable to save default option .ini file!");
    return false;
}
