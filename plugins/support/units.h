#pragma once

/// What turns a unit such as "NM" or "knots" into metres, metres per second, kilograms or radians. A number other than
/// 0 is its own factor, and anything else gives 1.
float unitGetFactor(const wchar_t* name);
