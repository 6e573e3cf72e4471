/*
 * Answers for gravity, air density and the speed of sound, from the standard atmosphere unless a
 * fixed value is set. A query is opened with an altitude, read and then ended.
 */
#include "standin/world/environment.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr float kSeaLevelDensity = 1.225f;
constexpr float kSeaLevelTemperature = 288.15f;
constexpr float kLapseRate = 0.0065f;
constexpr float kTropopause = 11000;
constexpr float kLowestAltitude = -5000;
constexpr float kGasConstant = 287.053f;
constexpr float kHeatCapacityRatio = 1.4f;

float temperatureAt(float altitude)
{
    // At 5000 m this gives 255.65 K, and from 11000 m up it stays at 216.65 K.
    return kSeaLevelTemperature - kLapseRate * std::clamp(altitude, kLowestAltitude, kTropopause);
}

} // namespace

float standardAirDensity(float altitude)
{
    const float temperature = temperatureAt(altitude);
    const float exponent = kStandardGravity / (kGasConstant * kLapseRate) - 1;
    const float aboveTropopause = std::max(altitude - kTropopause, 0.0f);
    // The first term is the power law of the layer with falling temperature, the second the decay
    // above it, which is 0 up to 11000 m.
    return kSeaLevelDensity * std::exp(exponent * std::log(temperature / kSeaLevelTemperature) -
                                       kStandardGravity * aboveTropopause / (kGasConstant * temperature));
}

float standardSpeedOfSound(float altitude)
{
    return std::sqrt(kHeatCapacityRatio * kGasConstant * temperatureAt(altitude));
}

float Environment::envGetAirDensity()
{
    return queryAltitude ? envGetAirDensityAt(*queryAltitude) : NAN;
}

float Environment::envGetSpeedOfSound()
{
    // Even a fixed speed needs an open query.
    return queryAltitude ? speedOfSound.value_or(standardSpeedOfSound(*queryAltitude)) : NAN;
}

float Environment::envGetAirDensityAt(float altitude)
{
    return airDensity ? *airDensity : standardAirDensity(altitude);
}

} // namespace standin
