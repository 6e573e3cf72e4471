#pragma once

#include "plugins/avionics/common/engine.h"
#include "plugins/avionics/rwr/settings.h"
#include "plugins/avionics/rwr/threat_library.h"

/// The textures of a warning receiver with a screen. Any of them may be missing.
struct avnRWRArtwork
{
    /// What the screen is drawn into; it takes its size from the background, and there is none without one.
    avnTexture screen;
    avnTextureSize size{};

    avnTexture background;
    avnByThreatLevel<avnTexture> airSymbols;
    avnByThreatLevel<avnTexture> groundSymbols;

    // A TEWS has these too.
    avnTexture missileActivity;
    avnTexture priority;
    avnThreatLibrary threatLibrary;
};

/// Looks for each texture in the current folder, and then in the aircraft's.
avnRWRArtwork avnLoadRWRArtwork(const avnEngine& engine, const avnSection& section, avnRWRType type);
