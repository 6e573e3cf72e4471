#pragma once

#include "core/text/paths.h"

// The defaults of the options that depend on the player and the machine.

struct appPilotName
{
    PathBuffer first{L"Ace"};
    PathBuffer last{L"Pilot"};
};

/// The last of several words becomes the last name, and the rest the first name.
appPilotName appProposePilotName(const wchar_t* userName);

struct appDisplayMode
{
    int width;
    int height;
    float aspectRatio;
};

/// The screen's own size; for a screen wider than 1280 pixels, a mode of that width and nearly its shape.
appDisplayMode appProposeDisplayMode(int screenWidth, int screenHeight);
