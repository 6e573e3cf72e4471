#pragma once

#include "standin/run/engine.h"
#include "standin/world/messages.h"
#include "standin/world/world.h"

#include <filesystem>

namespace standin {

struct SortieFiles
{
    // The names of two libraries in the library manager's folder.
    std::wstring avionicsLibrary;
    std::wstring missileLibrary;
    std::filesystem::path aircraftFolder;
};

/// Flies the scripted sortie with the real plug-ins: a cruise missile is found and shot down, a missile site locks on,
/// and a depot is bombed. False when the program is to quit; throws when a plug-in cannot be loaded.
///
/// After each moment the journal gets what the plug-ins answered and where things really were, in lines such as
/// "reading Lock.range 4310.5".
bool flySortie(Engine& engine, World& world, MessageSystem& messages, const SortieFiles& files);

} // namespace standin
