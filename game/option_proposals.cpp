/*
 * Derives default values for the pilot's name and the display mode from its arguments alone.
 */
#include "game/option_proposals.h"

namespace {

constexpr int kWidestMode = 1280;

appDisplayMode widestModeShapedLike(float ratio)
{
    if (ratio > 1.68f)
        return {kWidestMode, 720, 1.7777778f};
    if (ratio > 1.46f)
        return {kWidestMode, 800, 1.6f};
    if (ratio < 1.26f)
        return {kWidestMode, 1024, 1.25f};
    return {kWidestMode, 960, 1.333f};
}

} // namespace

appPilotName appProposePilotName(const wchar_t* userName)
{
    appPilotName name;
    const std::wstring_view whole = strTrimmed(strView(userName));
    // In "Big Red Fox" the last blank is at 7, giving "Big Red" and "Fox". A single word has no
    // blank and keeps "Pilot" as the last name; an empty name keeps both defaults.
    const size_t blank = whole.rfind(L' ');
    if (!whole.empty())
        strCopy(name.first, strTrimmed(whole.substr(0, blank)));
    if (blank != whole.npos)
        strCopy(name.last, strTrimmed(whole.substr(blank + 1)));
    return name;
}

appDisplayMode appProposeDisplayMode(int screenWidth, int screenHeight)
{
    const appDisplayMode mode = widestModeShapedLike(static_cast<float>(screenWidth) / screenHeight);
    // A 1920 by 1080 screen has the ratio 1.78 and gets 1280 by 720. One of 1024 by 768 keeps its
    // size and takes just the ratio, 1.333.
    return screenWidth > kWidestMode ? mode : appDisplayMode{screenWidth, screenHeight, mode.aspectRatio};
}
