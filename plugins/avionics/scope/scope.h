#pragma once

#include "plugins/avionics/common/timers.h"
#include "plugins/avionics/scope/ground_map.h"
#include "plugins/avionics/scope/intercept.h"
#include "plugins/avionics/scope/symbol.h"

#include <memory>

/// Draws the radar's picture into its texture.
class avnRadarScope
{
public:
    avnRadarScope(const avnEngine& engine, avnCanvas& canvas, const avnRadarState& radar)
        : m_Engine{engine}, m_Canvas{canvas}, m_Radar{radar}
    {}

    /// Makes the textures and symbols of a radar. An elevation caret changes its display's settings.
    void load(iniFileClass& ini, avnRadarSettings& settings);
    void release() { m_Loaded = {}; }

    void advanceFlasher(float dt) { m_Loaded.flasher.advance(dt); }
    void avnUpdateGroundMap();

    // These two need an aircraft with its Info and Core interfaces.
    void aimAtLockedTarget() { m_TargetDirection = avnComputeTargetDirection(m_Radar.lock.core, *m_Radar.own.core); }
    void render();

    int texture() const { return m_Loaded.radarTexture.handle(); }
    /// To the locked target's lead point, as of the last `aimAtLockedTarget`.
    const Vector3& targetDirection() const { return m_TargetDirection; }

private:
    using SymbolList = std::vector<std::unique_ptr<RadarElementClass>>;

    /// What a data file brings.
    struct Loaded
    {
        avnTexture radarTexture;
        avnTexture scopeImage;
        avnTexture mapTexture;
        std::unique_ptr<avnGroundMap> groundMap;            ///< null for a radar without that mode
        std::array<SymbolList, kRadarDisplayCount> symbols; ///< by display
        avnFlasher flasher;
    };

    void createTextures(iniFileClass& ini, int size);
    SymbolList readSymbols(const avnSection& section, avnRadarDisplayClass& display);
    void avnDrawRadarSymbols(const SymbolList& symbols);

    const avnEngine& m_Engine;
    avnCanvas& m_Canvas;
    const avnRadarState& m_Radar;
    Loaded m_Loaded;
    Vector3 m_TargetDirection = kStraightAhead;
};
