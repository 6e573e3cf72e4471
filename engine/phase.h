#pragma once

#include <cstdint>

/// A phase engine's answer to the game program's build stamp. Every value but `Accepted` is a refusal.
enum class VersionCheck : int32_t
{
    Accepted = 0,
    Refused = 1
};

/// How the run of a menu or flight phase ended. Every value but `NextPhase` ends the program.
enum class PhaseResult : int32_t
{
    NextPhase = 0,
    Quit = 1
};
