/*
 * Holds an image as one block of pixels, row after row without padding, so a pixel's index is y *
 * width + x.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace standin {

/// Pixels as 0xAARRGGBB, the top row first.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Picture() = default;
    Picture(int columns, int rows, uint32_t color)
        : width{columns}, height{rows}, pixels(static_cast<size_t>(columns) * rows, color)
    {}

    // Neither coordinate is checked, so the caller clips first.
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const uint32_t& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline constexpr uint32_t kOpaqueBlack = 0xFF000000;
inline constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

} // namespace standin
