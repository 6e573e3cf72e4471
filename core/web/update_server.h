#pragma once

#include <cstdint>

struct webServerAddress
{
    const wchar_t* host;
    /// 0 for the protocol's default.
    uint16_t port;
};

webServerAddress webGetUpdateServer();
