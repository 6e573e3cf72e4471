#pragma once

/// Gravity and the atmosphere. Altitudes are metres, densities kilograms per cubic metre.
class envIEnvironmentSystemClass
{
public:
    static constexpr const wchar_t* kCode = L"ENV";

    /// Positive, in metres per second squared.
    virtual float envGetGravity() = 0;

    /// Opens a query: the next three operations answer for this altitude until `envEndQuery`.
    virtual void envSetAltitude(float altitude) = 0;
    virtual float envGetAirDensity() = 0;

    /// Metres per second.
    virtual float envGetSpeedOfSound() = 0;

    /// The factor that turns a speed into a Mach number.
    virtual float envGetAtmosphereValue() = 0;
    virtual void envEndQuery() = 0;

    /// Needs no open query.
    virtual float envGetAirDensityAt(float altitude) = 0;

protected:
    ~envIEnvironmentSystemClass() = default;
};
