#pragma once

/// Every component runs from 0 to 1.
struct ColorRGB
{
    float red;
    float green;
    float blue;

    bool operator==(const ColorRGB&) const = default;
};
static_assert(sizeof(ColorRGB) == 12);

/// Every component runs from 0 to 1; an alpha of 1 is opaque.
struct ColorRGBA
{
    float red;
    float green;
    float blue;
    float alpha;

    bool operator==(const ColorRGBA&) const = default;
};
static_assert(sizeof(ColorRGBA) == 16);
