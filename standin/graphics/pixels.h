#pragma once

#include "engine/color.h"
#include "standin/graphics/drawing_state.h"
#include "standin/graphics/picture.h"

// Arithmetic on 0xAARRGGBB pixels.

namespace standin {

/// Components outside 0 to 1 are limited to that, and not-a-number is 0.
inline uint32_t packColor(const ColorRGBA& color)
{
    const auto byte = [](float value) { return value >= 1 ? 255 : value > 0 ? uint32_t(value * 255 + 0.5f) : 0; };
    return byte(color.alpha) << 24 | byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

/// Every second channel, so that two are multiplied at once without running into each other.
inline constexpr uint32_t kRedAndBlue = 0x00FF00FF;

/// `share` runs from 0, which gives `from`, to 256, which gives `to`.
inline uint32_t mixPixels(uint32_t from, uint32_t to, uint32_t share)
{
    const auto mix = [=](uint32_t a, uint32_t b) {
        return (a & kRedAndBlue) * (256 - share) + (b & kRedAndBlue) * share;
    };
    return (mix(from, to) >> 8 & kRedAndBlue) | (mix(from >> 8, to >> 8) & ~kRedAndBlue);
}

/// From 0 to 255 into 0 to 256.
inline uint32_t shareOf(uint32_t byte)
{
    return byte + (byte >> 7);
}

inline uint32_t multiplyPixels(uint32_t a, uint32_t b)
{
    const auto channel = [=](int shift) { return (a >> shift & 0xFF) * shareOf(b >> shift & 0xFF) >> 8 << shift; };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

/// Each channel stops at 255.
inline uint32_t addPixels(uint32_t a, uint32_t b)
{
    const auto add = [](uint32_t x, uint32_t y) {
        const uint32_t sum = (x & kRedAndBlue) + (y & kRedAndBlue);
        return (sum | (sum >> 8 & kRedAndBlue) * 0xFF) & kRedAndBlue;
    };
    return add(a, b) | add(a >> 8, b >> 8) << 8;
}

/// What is drawn on stays opaque.
inline uint32_t blendPixel(uint32_t under, uint32_t color, Blend blend)
{
    const uint32_t share = shareOf(color >> 24);
    switch (blend) {
    case Blend::Alpha:
        return mixPixels(under, color, share) | kOpaqueBlack;
    case Blend::Additive:
        return addPixels(under, mixPixels(0, color, share)) | kOpaqueBlack;
    case Blend::Multiply:
        return multiplyPixels(under, color) | kOpaqueBlack;
    default:
        return color | kOpaqueBlack;
    }
}

} // namespace standin
