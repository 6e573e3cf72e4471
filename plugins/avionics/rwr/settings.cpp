#include "plugins/avionics/rwr/settings.h"

namespace {

/// In the order of `avnRWRType`.
constexpr const wchar_t* kTypeNames[] = {L"NONE", L"AUDIO_ONLY", L"3_RING", L"VECTOR", L"12_LIGHTS", L"TEWS"};

avnRWRFlasher readFlasher(const avnSection& section, const wchar_t* level)
{
    avnRWRFlasher flasher;
    if (section.flag(iniName(L"%sFlash", level)))
        flasher.timer.period = section.number(iniName(L"%sFlashRate", level));
    return flasher;
}

avnRWRRing readRing(const avnSection& section, const wchar_t* level)
{
    avnRWRRing ring{.radius = section.number(iniName(L"%sPosition", level)),
                    .symbolSize = section.number(iniName(L"%sSize", level)),
                    .flasher = readFlasher(section, level)};
    ring.flasher.lit = true;
    return ring;
}

} // namespace

avnRWRSettings avnReadRWRSettings(const avnSection& section)
{
    avnRWRSettings settings;
    settings.type = static_cast<avnRWRType>(avnFindName(kTypeNames, section.text(L"Type")).value_or(0));

    // Without a screen the flashers start dark. Such a receiver never notices a search radar, and a lock light that is
    // meant to flash only comes on with LockFlash.
    if (settings.hasScreen())
        settings.rings = {{readRing(section, L"Search"), readRing(section, L"Track"), readRing(section, L"Lock")}};
    else
        settings.rings[avnThreatLevel::Lock].flasher = readFlasher(section, L"Lock");

    settings.threatLaunchFlash = section.flag(L"ThreatLaunchFlash", true);
    settings.threatLaunchSAMOnly = section.flag(L"ThreatLaunchSAMOnly");
    settings.flashActivityOnLaunch = section.flag(L"FlashActivityOnLaunch");
    settings.showSearchRadar = section.flag(L"ShowSearchRadar", true);
    settings.loBandsMaxFreq = section.number(L"LoBandsMaxFreq", 4);
    settings.hiBandsMinFreq = section.number(L"HiBandsMinFreq", 8);
    return settings;
}
