#pragma once

#include "core/text/paths.h"

#include <windows.h>

// The environment variables that steer a run on the stand-ins. Without any, it goes splash, menu, flight, menu and
// quit, in real time, and leaves nothing but the player's files.

namespace standin {

/// A UTF-8 text file to which each line of the journal is appended.
inline constexpr wchar_t kTraceSetting[] = L"STANDIN_TRACE";
/// A folder that gets a picture of the window at each moment, as "01-Splash.png" and so on.
inline constexpr wchar_t kScreenshotsSetting[] = L"STANDIN_SCREENSHOTS";
/// With any value the run waits for no clock, and shows only its moments.
inline constexpr wchar_t kUnpacedSetting[] = L"STANDIN_UNPACED";
/// The moment at which the run stands still, pumping messages, until the space bar is pressed.
inline constexpr wchar_t kHoldSetting[] = L"STANDIN_HOLD";
/// The code of the phase engine that refuses the build stamp: "MNU" or "FLT".
inline constexpr wchar_t kRefusingSetting[] = L"STANDIN_REFUSING";

/// Empty when it is not set.
inline PathBuffer setting(const wchar_t* name)
{
    PathBuffer value;
    return GetEnvironmentVariableW(name, value.data(), value.capacity()) < kPathLength ? value : PathBuffer{};
}

} // namespace standin
