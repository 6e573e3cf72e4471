#pragma once

#include "plugins/avionics/common/data_section.h"
#include "plugins/avionics/common/timers.h"

#include <array>

enum class avnRWRType
{
    None,
    AudioOnly,
    ThreeRing,
    Vector, ///< a strobe from the centre toward each emitter
    TwelveLights,
    TEWS, ///< names the emitters, and shows how far the aircraft is inside their reach
};

/// How far a radar has come with the own aircraft.
enum class avnThreatLevel
{
    Search,
    Track,
    Lock
};

template <typename Value>
struct avnByThreatLevel
{
    Value& operator[](avnThreatLevel level) { return values[static_cast<size_t>(level)]; }
    const Value& operator[](avnThreatLevel level) const { return values[static_cast<size_t>(level)]; }

    std::array<Value, 3> values{};
};

/// Without a rate it stays as it starts.
struct avnRWRFlasher : avnFlasher
{
    void advance(float dt)
    {
        if (timer.period > 0)
            avnFlasher::advance(dt);
    }
};

/// Where and how the emitters of one threat level are shown, in display units.
struct avnRWRRing
{
    float radius = 0;
    float symbolSize = 0; ///< half the width
    avnRWRFlasher flasher;
};

struct avnRWRSettings
{
    bool isFitted() const { return type != avnRWRType::None; }
    bool hasScreen() const { return isFitted() && type != avnRWRType::AudioOnly; }

    avnRWRType type = avnRWRType::None;
    avnByThreatLevel<avnRWRRing> rings;
    bool threatLaunchFlash = false;     ///< the lock light flashes
    bool threatLaunchSAMOnly = false;   ///< an aircraft's lock leaves the lock light dark
    bool flashActivityOnLaunch = false; ///< a lock makes the air threat light or the SAM light flash
    bool showSearchRadar = false;       ///< early-warning radars get a symbol while they search
    float loBandsMaxFreq = 0;
    float hiBandsMinFreq = 0;
};

avnRWRSettings avnReadRWRSettings(const avnSection& section);
