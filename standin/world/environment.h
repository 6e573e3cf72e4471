#pragma once

#include "engine/environment_system.h"

#include <optional>

namespace standin {

/// In metres per second squared.
inline constexpr float kStandardGravity = 9.80665f;

// The International Standard Atmosphere, whose temperature stays constant above 11 km.
float standardAirDensity(float altitude);
float standardSpeedOfSound(float altitude);

struct Environment : envIEnvironmentSystemClass
{
    using Interface = envIEnvironmentSystemClass;

    float gravity = kStandardGravity;
    // When set, these hold at every altitude. A density of 0 is a vacuum.
    std::optional<float> airDensity;
    std::optional<float> speedOfSound;

    /// The altitude of the open query. Without one, what depends on it is not a number.
    std::optional<float> queryAltitude;

    float envGetGravity() override { return gravity; }
    void envSetAltitude(float altitude) override { queryAltitude = altitude; }
    float envGetAirDensity() override;
    float envGetSpeedOfSound() override;
    float envGetAtmosphereValue() override { return 1 / envGetSpeedOfSound(); }
    void envEndQuery() override { queryAltitude.reset(); }
    float envGetAirDensityAt(float altitude) override;
};

} // namespace standin
