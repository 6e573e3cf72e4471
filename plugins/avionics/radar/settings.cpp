/*
 * Turns a data file's RadarData section and its display sections into avnRadarSettings. One flag
 * chooses between a ranging radar, which has ACM alone, and a full radar with a list of modes.
 * Both readers take the values of RadarData first, because the display sections fall back on them,
 * and then read one display for each mode number. Two globals carry values from one file to the
 * next, so the order of loading can change the result.
 */
#include "plugins/avionics/radar/settings.h"

#include "core/images/pixel_format.h"
#include "core/text/numbers.h"
#include "plugins/support/geometry/angles.h"
#include "plugins/support/geometry/scalars.h"

namespace {

// By mode number. The ground map's empty name lets a trailing comma in AvailableModes enable it, and gives it the plain
// section RadarDisplay.
constexpr const wchar_t* kModeNames[kRadarDisplayCount] = {L"OFF", L"SEARCH", L"TWS", L"STT", L"ACM", L""};

// These two outlast a load: what one data file sets, the next gets as its default.
float g_RangeUnitFactor = 1;
float g_DefaultScanArc = 60 * kRadiansPerDegree;

/// The values of RadarData that do nothing but serve as the display sections' defaults.
struct DisplayDefaults
{
    avnDetectionLimits detection;
    float searchStrength = 0;
    float trackStrength = 0;
    float acmMaxPitch = 0;
    gfxViewport limits{};
};

std::vector<IniText> splitList(const IniText& list)
{
    std::vector<IniText> items;
    const std::wstring_view text = list.view();
    // The test lets start equal the size, so a trailing comma yields a last, empty item: "SEARCH,"
    // gives "SEARCH" and "". An empty text gives no items.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        // For the last item find answers npos, and the minimum turns that into the end of the
        // text. start then passes the size and the loop ends.
        const size_t end = std::min(text.find(L',', start), text.size());
        items.emplace_back(strTrimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return items;
}

std::optional<RadarMode> findMode(const wchar_t* name)
{
    const auto number = avnFindName(kModeNames, name);
    // An empty optional compares less than 0, so this one test turns away both an unknown name and
    // OFF.
    return number > 0 ? std::optional{static_cast<RadarMode>(*number)} : std::nullopt;
}

std::optional<RadarMode> avnParseRadarMode(const avnSection& section, const wchar_t* key)
{
    const IniText name = section.text(key);
    // A missing key must not match the ground map's empty name, so it is turned away before the
    // lookup.
    return name.empty() ? std::nullopt : findMode(name);
}

RadarModeSet avnParseRadarModeList(const avnSection& section, const wchar_t* key)
{
    RadarModeSet modes;
    for (const IniText& name : splitList(section.text(key))) {
        if (const auto mode = findMode(name))
            modes.add(*mode);
    }
    return modes;
}

RangeMask avnParseIndexList(const avnSection& section, const wchar_t* key, int count)
{
    RangeMask mask;
    for (const IniText& item : splitList(section.text(key))) {
        // The file counts ranges from 1 and the mask from 0: with four ranges, "1,3,9" sets bits 0
        // and 2. Numbers outside the list are dropped, and the search in avnRadarSelectRange
        // depends on that to end.
        if (const int number = strParseInt(item); number >= 1 && number <= count)
            mask[number - 1] = true;
    }
    return mask;
}

// Looks just at the ranges that this display offers, and answers 0 when it offers none.
float avnRadarMaxRange(const avnRadarSettings& radar, const avnRadarDisplayClass& display)
{
    float largest = 0;
    for (int i = 0; i < radar.rangeCount; ++i) {
        if (display.rangeMask[i])
            largest = geoMax(largest, radar.rangeSettings[i]);
    }
    return largest;
}

avnDetectionLimits readDetectionLimits(const avnSection& section, const avnDetectionLimits& fallback)
{
    return {.minReturn = section.number(L"MinReturn", fallback.minReturn),
            .minAltitude = section.number(L"MinAltitude", fallback.minAltitude),
            .minimumSpeed = section.number(L"MinimumSpeed", fallback.minimumSpeed)};
}

void readScanPattern(const avnSection& section, avnRadarDisplayClass& display)
{
    constexpr wchar_t kBarKey[] = L"BarElevation[%d]";
    // The cap keeps the loop inside the barElevation array; further bars in the file are ignored.
    display.barCount = std::min(section.count(kBarKey), kMaxBars);
    // Both extremes start at 0, so the covered sector includes the level direction. Bars at 2 and
    // 4 degrees with a half beam of 1.5 give the tangents of 5.5 and -1.5 degrees.
    float highest = 0;
    float lowest = 0;
    for (int bar = 0; bar < display.barCount; ++bar) {
        display.barElevation[bar] = section.angle(iniName(kBarKey, bar + 1));
        highest = geoMax(highest, display.barElevation[bar]);
        lowest = geoMin(lowest, display.barElevation[bar]);
    }

    const float halfBeam = section.angle(L"ScanBeamAngle") / 2;
    display.scanRate = section.angle(L"ScanRate");
    display.cosHalfBeam = std::cos(halfBeam);
    display.scanArc = section.angle(L"ScanArc", g_DefaultScanArc);
    display.tanUpper = std::tan(highest + halfBeam);
    display.tanLower = std::tan(lowest - halfBeam);
}

avnRadarDisplayClass readDisplay(const avnSection& section, const avnRadarSettings& radar,
                                 const DisplayDefaults& defaults)
{
    avnRadarDisplayClass display;
    display.ppi = section.flag(L"PPI");
    // Has to be read before the ranges below, because avnRadarMaxRange looks at this mask.
    display.rangeMask = avnParseIndexList(section, L"RangeSetting", radar.rangeCount);
    readScanPattern(section, display);
    display.detection = readDetectionLimits(section, defaults.detection);

    // The display's own key wins, even when it says 0, and is converted from the file's unit. Next
    // comes the range from RadarData, which is converted already, and last the longest range that
    // the display offers: with 10, 20 and 40 offered, that is 40.
    const auto readRange = [&](const wchar_t* key, float radarRange) {
        if (section.has(key))
            return section.number(key) * g_RangeUnitFactor;
        return radarRange > 0 ? radarRange : avnRadarMaxRange(radar, display);
    };
    display.searchRange = readRange(L"SearchRange", radar.searchRange);
    // The constant is built from the range just found, so a display that changes its range also
    // changes how strong its returns are.
    display.searchConstant =
        avnRadarStrengthConstant(display.searchRange, section.number(L"SearchStrength", defaults.searchStrength));
    display.trackRange = readRange(L"TrackRange", radar.trackRange);
    display.trackConstant =
        avnRadarStrengthConstant(display.trackRange, section.number(L"TrackStrength", defaults.trackStrength));

    display.acmMaxPitch = section.angle(L"ACMMaxPitchAngle", defaults.acmMaxPitch);
    display.elevationScale = section.angle(L"ElevationScale");
    display.mapPPIArc = section.angle(L"MapPPIArc", 50 * kRadiansPerDegree);
    display.mapBackgroundLevel = section.number(L"MapBackgroundLevel", 0.2f);
    display.mapHighlightLevel = section.number(L"MapHighlightLevel", 0.6f);
    display.mapNoiseLevel = section.number(L"MapNoiseLevel");
    display.clearanceDistance = section.number(L"ClearanceDistance");
    display.limits = section.displayLimits(radar.scopeSize, radar.scopeSize, defaults.limits);
    display.showTargetDesignation = section.flag(L"ShowTargetDesignation");
    return display;
}

void readDisplaysUpTo(RadarMode last, iniFileClass& ini, avnRadarSettings& radar, const DisplayDefaults& defaults)
{
    // Displays are indexed by mode number, so reading up to ACM (4) makes five of them, including
    // OFF and modes that are not available.
    radar.displayCount = static_cast<int>(last) + 1;
    for (int number = 0; number < radar.displayCount; ++number) {
        radar.displays[number] = readDisplay(avnRadarDisplaySection(ini, number), radar, defaults);
        // Search comes early in the loop, so TWS and the later displays use its arc when they give
        // none. OFF has been read by then, with the older default.
        if (static_cast<RadarMode>(number) == RadarMode::Search && !radar.gunsightOnly)
            g_DefaultScanArc = radar.displays[number].scanArc;
    }
}

void readBoresight(const avnSection& data, avnRadarSettings& radar)
{
    radar.boresightElevation = data.angle(L"BoresightElevation");
    radar.boresightAzimuth = data.angle(L"BoresightAzimuth");
}

avnRadarSettings readGunsightRadar(const avnSection& data)
{
    avnRadarSettings radar;
    radar.gunsightOnly = true;
    radar.availableModes.add(RadarMode::AirCombat);
    radar.startMode = RadarMode::AirCombat;

    const float beam = data.angle(L"ScanBeamAngle");
    // The beam angle serves as the limit on each side, while the cone set below has half of it as
    // its half angle.
    radar.maxElevation = radar.maxAzimuth = beam;
    radar.minElevation = -beam;
    readBoresight(data, radar);

    radar.rangeCount = 1;
    // The single range is the range setting as well as the search and track range, so the radar
    // looks exactly as far as it shows.
    radar.rangeSettings[0] = radar.searchRange = radar.trackRange =
        data.number(L"TrackRange", 2000) * data.unitFactor(L"RangeUnit");

    const DisplayDefaults defaults{
        .detection = {.minReturn = data.number(L"MinReturn", 0.1f), .minAltitude = data.number(L"MinAltitude", 1000)},
        .searchStrength = data.number(L"SearchStrength", 100),
        .trackStrength = data.number(L"TrackStrength", 100),
    };
    readDisplaysUpTo(RadarMode::AirCombat, data.ini(), radar, defaults);
    avnRadarDisplayClass& acm = radar.displays[static_cast<int>(RadarMode::AirCombat)];
    // These two come after the display sections have been read, because they replace what the ACM
    // section says. Bit 0 offers the single range, without which avnRadarSelectRange would find
    // none.
    acm.rangeMask = 1;
    acm.cosHalfBeam = std::cos(beam / 2);
    return radar;
}

void readRanges(const avnSection& data, avnRadarSettings& radar)
{
    constexpr wchar_t kRangeKey[] = L"RangeSetting[%d]";
    // Set before anything is converted, since the ranges here and later those of the display
    // sections are multiplied by it.
    g_RangeUnitFactor = data.unitFactor(L"RangeUnit");
    radar.rangeCount = std::min(data.count(kRangeKey), kMaxRangeSettings);
    for (int i = 0; i < radar.rangeCount; ++i)
        radar.rangeSettings[i] = data.number(iniName(kRangeKey, i + 1)) * g_RangeUnitFactor;
    radar.searchRange = data.number(L"SearchRange") * g_RangeUnitFactor;
    radar.trackRange = data.number(L"TrackRange") * g_RangeUnitFactor;
    // The file counts from 1. A setting of 0 becomes -1 and one that is too high stays beyond the
    // last range; avnRadarSelectRange starts from the last range for the first and from index 0
    // for the second.
    radar.startRangeIndex = std::clamp(data.integer(L"StartRangeSetting", 1), 0, kMaxRangeSettings + 1) - 1;
}

avnRadarSettings readSearchRadar(const avnSection& data)
{
    avnRadarSettings radar;
    radar.availableModes = avnParseRadarModeList(data, L"AvailableModes");
    // Without a usable mode the rest of the section is not read, and the settings keep their
    // defaults.
    if (radar.availableModes.empty())
        return radar;

    // Read before the display limits, which are worked out from this size both here and in each
    // display section.
    radar.scopeSize = imgNextPowerOfTwo(data.ini().iniGetInt(L"TextureData", L"RadarTextureSize", 128));
    readRanges(data, radar);
    radar.maxElevation = data.angle(L"MaxElevationAngle");
    radar.minElevation = data.angle(L"MinElevationAngle");
    radar.maxAzimuth = data.angle(L"MaxAzimuthAngle");
    readBoresight(data, radar);
    radar.radarOffset = data.vector3(L"RadarPosition");

    // A value is looked for in the display's section, then in RadarData, and the numbers here
    // apply when neither has it.
    const DisplayDefaults defaults{
        .detection = readDetectionLimits(data, {.minReturn = 0.01f, .minAltitude = 50, .minimumSpeed = 33.44f}),
        .searchStrength = data.number(L"SearchStrength"),
        .trackStrength = data.number(L"TrackStrength"),
        .acmMaxPitch = data.angle(L"ACMMaxPitchAngle"),
        .limits = data.displayLimits(radar.scopeSize, radar.scopeSize),
    };
    // The ground map is the last mode with a display section; the television has none.
    readDisplaysUpTo(RadarMode::GroundMap, data.ini(), radar, defaults);

    radar.acqSymbolSpeed = data.number(L"AcquisitionSymbolSpeed");
    radar.acqResetPosition = {data.number(L"AcquisitionResetPosX"), data.number(L"AcquisitionResetPosY", 0.6f)};
    radar.acqResetTime = data.number(L"AcquisitionResetTime");
    // May name a mode that is not available. avnRadarSelectIfAvailable then steps on to one that
    // is.
    radar.startMode = avnParseRadarMode(data, L"StartMode");
    return radar;
}

} // namespace

avnRadarSettings avnReadRadarSettings(iniFileClass& ini)
{
    const avnSection data{ini, L"RadarData"};
    return data.flag(L"GunsightRangingOnly") ? readGunsightRadar(data) : readSearchRadar(data);
}

avnSection avnRadarDisplaySection(iniFileClass& ini, int modeNumber)
{
    return {ini, iniName(L"%s%s", L"RadarDisplay", kModeNames[modeNumber])};
}

// avnRadarReturnStrength divides by the fourth power of the distance, so at full range the range
// cancels out. A cross section of 1 there returns 0.125 at strength 0 and 0.25 at strength 100,
// and at half the range 16 times as much. The range must be in the unit of the distances, and a
// range of 0 leaves no return.
float avnRadarStrengthConstant(float range, float strength)
{
    const float squared = range * range;
    return squared * squared / 4 * (0.005f * strength + 0.5f);
}
