/*
 * Defines the seek origins and the -1 sentinels for file handles and stamps.
 */
#pragma once

#include <cstdint>

enum class SeekOrigin : int32_t
{
    Start,
    Current,
    End
};

inline constexpr int kNoFile = -1;
inline constexpr int kNoStamp = -1;
