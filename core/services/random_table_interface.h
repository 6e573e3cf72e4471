#pragma once

#include <cstdint>

/// 4096 fractions in [0, 1), handed out in order and again from the start. A seed always gives the same table.
class rndIRandomClass
{
public:
    static constexpr const wchar_t* kCode = L"RND";

    virtual void rndSeed(uint32_t seed) = 0;
    virtual uint32_t rndGetSeed() = 0;
    /// The next fraction times `scale`.
    virtual float rndGetFloat(float scale) = 0;
    /// From 0 to just below `limit`.
    virtual int rndGetInt(int limit) = 0;
    /// From 0 to just below 32767.
    virtual int rndGetRandom() = 0;

protected:
    ~rndIRandomClass() = default;
};
