#pragma once

/// A throw of the bound random table. From 1 to 99 the draw may equal `percent`, so the true chance is one more.
bool geoPercentChance(int percent);
