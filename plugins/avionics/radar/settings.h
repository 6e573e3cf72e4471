#pragma once

#include "engine/avionics.h"
#include "plugins/avionics/common/data_section.h"

#include <array>
#include <bitset>

inline constexpr int kMaxRangeSettings = 8;
inline constexpr int kMaxBars = 8;
inline constexpr int kRadarModeCount = static_cast<int>(RadarMode::Television) + 1;
/// The modes from `Off` to `GroundMap` have a display section each.
inline constexpr int kRadarDisplayCount = static_cast<int>(RadarMode::GroundMap) + 1;

/// Bit n stands for range setting n, counted from 0.
using RangeMask = std::bitset<kMaxRangeSettings>;

class RadarModeSet
{
public:
    bool empty() const { return m_Modes.none(); }
    bool has(RadarMode mode) const { return m_Modes[static_cast<int>(mode)]; }
    void add(RadarMode mode) { m_Modes[static_cast<int>(mode)] = true; }

private:
    std::bitset<kRadarModeCount> m_Modes;
};

/// What it takes for a return to be seen.
struct avnDetectionLimits
{
    float minReturn = 0;
    float minAltitude = 0;  ///< above the ground, for a target seen against it
    float minimumSpeed = 0; ///< along the line of sight, for a target seen against the ground
};

/// How the radar scans and draws in one mode: a RadarDisplay section. Metres, seconds and radians.
struct avnRadarDisplayClass
{
    bool ppi = false; ///< a plan view instead of azimuth against range
    bool showTargetDesignation = false;
    RangeMask rangeMask;
    gfxViewport limits{}; ///< the pixels of the scope that the picture takes up

    int barCount = 0;
    std::array<float, kMaxBars> barElevation{};
    float scanRate = 0;
    float scanArc = 0; ///< to each side
    float cosHalfBeam = 1;
    float acmMaxPitch = 0;
    float tanUpper = 0; ///< slope of the upper edge of the scanned volume
    float tanLower = 0;

    avnDetectionLimits detection;
    float searchRange = 0;
    float searchConstant = 0;
    float trackRange = 0;
    float trackConstant = 0;

    /// Display units per radian of elevation, once an elevation caret has set it.
    float elevationScale = 0;
    float mapPPIArc = 0;
    float mapBackgroundLevel = 0;
    float mapHighlightLevel = 0;
    float mapNoiseLevel = 0;
    float clearanceDistance = 0;
};

/// The radar of an aircraft type, as its data file describes it. Metres, seconds and radians.
struct avnRadarSettings
{
    /// False for an aircraft without a radar.
    bool isLoaded() const { return displayCount > 0; }

    /// A ranging radar, which knows only ACM and has no scope.
    bool gunsightOnly = false;
    RadarModeSet availableModes;
    std::optional<RadarMode> startMode;

    int rangeCount = 0;
    std::array<float, kMaxRangeSettings> rangeSettings{};
    int startRangeIndex = 0; ///< may lie just outside the settings

    Vector3 radarOffset{}; ///< the antenna, in the aircraft's axes
    float maxElevation = 0;
    float minElevation = 0;
    float maxAzimuth = 0;
    float boresightElevation = 0;
    float boresightAzimuth = 0;

    float searchRange = 0;
    float trackRange = 0;

    int scopeSize = 0; ///< pixels each way
    float acqSymbolSpeed = 0;
    Vector2 acqResetPosition{};
    float acqResetTime = 0;

    /// By mode number. Those from `displayCount` on were not read.
    std::array<avnRadarDisplayClass, kRadarDisplayCount> displays;
    int displayCount = 0;
};

/// The range unit and the SEARCH arc of one file are the defaults for the next that this module reads.
avnRadarSettings avnReadRadarSettings(iniFileClass& ini);

avnSection avnRadarDisplaySection(iniFileClass& ini, int modeNumber);

/// The constant of the radar equation with which a target of 4 square metres at `range` returns 0.5, and 1 at a
/// strength of 100.
float avnRadarStrengthConstant(float range, float strength);
