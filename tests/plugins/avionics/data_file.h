#pragma once

#include <map>
#include <string>

/// The text of an avionics data file, put together section by section.
class DataFile
{
public:
    /// `keys` is "Key=Value" any number of times, with "|" between. A key that is set again takes its new value.
    void set(const std::string& section, const std::string& keys);

    /// Lists a new section with these keys as the next symbol of the section `list`.
    void addSymbol(const std::string& list, const std::string& keys);

    /// A radar with SEARCH, TWS, STT and ACM that starts in SEARCH.
    ///
    /// - Its ranges are 10, 20, 40 and 80 km, and it starts at 40. It searches to 60 km and tracks to 30.
    /// - Its beam is 20 degrees wide and sweeps 60 degrees to each side in one second, on two bars at 0 and -15
    ///   degrees. A scan of both takes two seconds.
    /// - Its scope of 128 pixels uses those from 16 to 112: 60 degrees to the right is x = 0.75, no range is y = -0.75
    ///   and the range setting is y = 0.75.
    void addRadar();

    /// A warning receiver of that type on which nothing flashes.
    ///
    /// - Search, track and lock lie 0.8, 0.5 and 0.2 from the centre, and have half-sizes of 0.05, 0.08 and 0.1.
    /// - Textures and sounds are named after their keys: "AirSearch", "Priority", "LockSound"; the background is "RWR".
    /// - Its threat library is "Threats.lst".
    void addWarningReceiver(const std::string& type);

    /// A TV display with a texture of its own, 128 pixels wide, whose picture reaches 0.75 to each side and 0.5 up and
    /// down. It does not zoom, and has no camera.
    void addTVDisplay();

    /// One symbol of each type, with every key that a radar symbol knows, in each of the radar's modes.
    void addEveryRadarSymbol();

    std::string text() const;

    /// Values by key, by section.
    std::map<std::string, std::map<std::string, std::string>> sections;
};
