#include "tests/plugins/avionics/data_file.h"

#include <sstream>

void DataFile::set(const std::string& section, const std::string& keys)
{
    auto& values = sections[section];
    std::istringstream list{keys};
    for (std::string key, value; std::getline(list, key, '='); value.clear()) {
        std::getline(list, value, '|');
        values[key] = value;
    }
}

void DataFile::addSymbol(const std::string& list, const std::string& keys)
{
    const auto keyOf = [](int number) { return (number < 10 ? "Symbol[0" : "Symbol[") + std::to_string(number) + "]"; };
    int number = 1;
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

std::string DataFile::text() const
{
    std::string text;
    for (const auto& [section, values] : sections) {
        text += "[" + section + "]\r\n";
        for (const auto& [key, value] : values)
            text += key + "=" + value + "\r\n";
    }
    return text;
}
