/*
 * Builds the text of a data file from a map of sections, each a map of keys to values. `set` is
 * the basic step: it splits a list of keys and merges them into a section. The other builders go
 * through it, or write into the map directly, and `text` turns the result into INI lines. Since
 * later keys replace earlier ones, a test can start from a ready-made radar or receiver and then
 * change single values.
 */
#include "tests/plugins/avionics/data_file.h"

#include <sstream>

void DataFile::set(const std::string& section, const std::string& keys)
{
    auto& values = sections[section];
    std::istringstream list{keys};
    // A value runs to the next "|", so it may itself contain "=". A last key without "=" leaves
    // the stream at its end, where `getline` does not touch `value`. Clearing it keeps that key
    // from taking over the value before it.
    for (std::string key, value; std::getline(list, key, '='); value.clear()) {
        std::getline(list, value, '|');
        values[key] = value;
    }
}

void DataFile::addSymbol(const std::string& list, const std::string& keys)
{
    const auto keyOf = [](int number) { return (number < 10 ? "Symbol[0" : "Symbol[") + std::to_string(number) + "]"; };
    int number = 1;
    // Takes the first free number. For the third symbol of "HUD" the key is "Symbol[03]" and the
    // new section is "HUDSymbol3", without the zero.
    while (sections[list].contains(keyOf(number)))
        ++number;
    const std::string section = list + "Symbol" + std::to_string(number);
    sections[list][keyOf(number)] = section;
    set(section, keys);
}

void DataFile::addRadar()
{
    set("TextureData", "RadarTextureSize=128|RadarTexture=scope.bmp");
    set("RadarData", "AvailableModes=SEARCH,TWS,STT,ACM|StartMode=SEARCH|RangeUnit=KM|StartRangeSetting=3|"
                     "RangeSetting[1]=10|RangeSetting[2]=20|RangeSetting[3]=40|RangeSetting[4]=80|"
                     "SearchRange=60|SearchStrength=100|TrackRange=30|TrackStrength=100|"
                     "MaxAzimuthAngle=60|MaxElevationAngle=60|MinElevationAngle=-60|"
                     "DisplayLimitLeft=16|DisplayLimitRight=112|DisplayLimitTop=16|DisplayLimitBottom=112|"
                     "AcquisitionSymbolSpeed=4");
    for (const char* section : {"RadarDisplaySEARCH", "RadarDisplayTWS"}) {
        set(section, "RangeSetting=1,2,3,4|ScanArc=60|ScanRate=120|ScanBeamAngle=20|"
                     "BarElevation[1]=0|BarElevation[2]=-15");
    }
    set("RadarDisplayACM", "RangeSetting=1|TrackRange=9|ScanBeamAngle=10|ACMMaxPitchAngle=40");
}

// Calling this again with another type replaces the keys set here and keeps others, such as flash
// rates, that a test has added.
void DataFile::addWarningReceiver(const std::string& type)
{
    set("TextureData", "RWRTexture=RWR");
    set("RWR", "Type=" + type);
    set("RWR", "SearchPosition=0.8|TrackPosition=0.5|LockPosition=0.2|SearchSize=0.05|TrackSize=0.08|LockSize=0.1|"
               "TrackSound=TrackSound|LockSound=LockSound|ThreatLibraryFile=Threats.lst");
    for (const std::string name : {"AirSearch", "AirTrack", "AirLock", "GroundSearch", "GroundTrack", "GroundLock",
                                   "MissileActivity", "Priority"})
        sections["RWR"][name + "Texture"] = name;
}

// The limits are pixels of a texture of 128: (112 - 64) / 64 gives the 0.75 to each side, and (96
// - 64) / 64 the 0.5 up and down.
void DataFile::addTVDisplay()
{
    set("TVDisplayData", "UseRadarTexture=FALSE|TVDisplayTextureSize=128|WeaponViewZoomLevel=1|"
                         "DisplayLimitLeft=16|DisplayLimitRight=112|DisplayLimitTop=32|DisplayLimitBottom=96");
}

void DataFile::addEveryRadarSymbol()
{
    std::istringstream types{
        "HORIZON_LINE ELEVATION_CARET AZIMUTH_CARET IMAGE TEXT RANGE_SCALE_TEXT TAS_TEXT GROUND_SPEED_TEXT "
        "WAYPOINT_RANGE_TEXT WAYPOINT_BEARING_TEXT WAYPOINT_HEADING_TEXT ACQUISITION_SYMBOL TARGET_TEXT "
        "TARGET_RANGE_CARET TARGET_RANGE_TEXT TARGET_BEARING_TEXT TARGET_TAS_TEXT TARGET_ASPECT_TEXT "
        "TARGET_HEADING_TEXT TARGET_VC_TEXT TARGET_ALT_TEXT MISSILE_TOF_TEXT MISSILE_SHOOT_CUE JAM_CONDITION_TEXT "
        "TARGET_SYMBOL LOCKED_TARGET_SYMBOL RMIN_CARET RMAX_CARET AIM_DOT ASE_CIRCLE BREAK_X MIN_SCAN_ALT MAX_SCAN_ALT "
        "RMAX_TEXT ELEVATION_TEXT CARRIER_SYMBOL ECM_TEXT SWEEP_LINE"};
    for (std::string type; types >> type;) {
        // Only MIN_SCAN_ALT and MAX_SCAN_ALT end in "ALT" and get the separator. TARGET_ALT_TEXT
        // does not.
        addSymbol("RadarDisplay",
                  "SymbolType=" + type +
                      "|Position=0.1,0.1|XOffsetTarget=0|XOffsetAzimuth=0|YOffsetTarget=0|YOffsetRange=0|"
                      "YOffsetElevation=0|ImageSize=0.05|TextureName=image|RotationAngle=0|Text=text|"
                      "TextFormat=%.1f|NoTargetText=none|DisplayUnit=NM|ShowOnlyTens=0|ShowOnlyHundreds=0|"
                      "ShowOnlyThousands=0|ElevationScale=60|AngleScale=60|HeadText=H|TailText=T|LeftText=L|"
                      "RightText=R|TextureIRM=heat|TextureSAHM=semi|TextureAHM=active|RemoveOnBreakX=1|"
                      "IFFTarget=friend|Hit1Target=hit1|Hit2Target=hit2|TargetHeading=arrow|TargetHeadingSize=0.1|"
                      "RotateToHeading=0|ShowPriorityTarget=1|ShowTargetDesignation=1|FlashOnShootCue=1|"
                      "FlashRate=0.2" +
                      (type.ends_with("ALT") ? "|ThousandsSeparator=," : ""));
    }
    // The modes list the same symbol sections instead of having copies. Adding mode sections
    // during the loop is allowed, because a `std::map` does not move its existing elements on
    // insertion.
    for (const auto& [key, section] : sections["RadarDisplay"]) {
        for (const char* mode : {"SEARCH", "TWS", "STT", "ACM"}) {
            if (key.starts_with("Symbol["))
                sections[std::string{"RadarDisplay"} + mode][key] = section;
        }
    }
}

std::string DataFile::text() const
{
    // Sections and keys come out in the order of the maps, sorted by name, and not in the order in
    // which they were set.
    std::string text;
    for (const auto& [section, values] : sections) {
        text += "[" + section + "]\r\n";
        for (const auto& [key, value] : values)
            text += key + "=" + value + "\r\n";
    }
    return text;
}
