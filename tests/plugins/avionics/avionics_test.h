#pragma once

#include "plugins/avionics/common/engine.h"
#include "plugins/support/geometry/angles.h"
#include "tests/plugins/avionics/data_file.h"
#include "tests/support/engine_test.h"
#include "tests/support/vector_matchers.h"

constexpr float radians(float degrees)
{
    return degrees * kRadiansPerDegree;
}

/// A real avionics plug-in in an aircraft that hangs 5000 m above the origin and looks north. A test fills `m_Data`
/// and the world, calls `start` and then flies. Nothing moves unless the test moves it.
class AvionicsTest : public EngineTest
{
protected:
    /// A power of two, so that sums of frame times are exact.
    static constexpr float kFrameTime = 1.0f / 64;

    AvionicsTest();

    /// Loads the plug-in anew, at `m_Level`, and then does `reload`.
    void start(const wchar_t* plugin = TRESSALY_PATH);
    /// Has the plug-in read `m_Data`, and attaches `m_Own`.
    void reload();

    fltIAvionicsClass& avionics() { return **m_Plugin; }
    HMODULE module() const { return m_Module; }

    /// Updates and draws everything. Afterwards the graphics engine holds what this frame drew.
    void frame(float dt = kFrameTime);
    /// As many frames as cover that time.
    void fly(float seconds);

    /// That far from the own aircraft along the ground, that many degrees right of north, and that much higher.
    WorldPosition placeAt(float range, float bearingDegrees = 0, float above = 0) const;
    /// An enemy aircraft there, whose velocity is 250 m/s to the south.
    standin::Object& addBandit(float range, float bearingDegrees = 0, float above = 0);
    /// Makes it the aircraft's selected target and gives the command to lock that.
    void lock(const standin::Object& target);

    DataFile m_Data;
    AvionicsLevel m_Level = AvionicsLevel::Normal;
    standin::Object& m_Own = m_Objects.addAircraft({0, 0, 5000});
    std::optional<standin::AvionicsPlugin> m_Plugin;

private:
    HMODULE m_Module = nullptr;
};
