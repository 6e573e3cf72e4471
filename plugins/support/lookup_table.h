#pragma once

#include "core/services/module_memory.h"

class iniFileClass;

/// Values over equally spaced x.
struct LookupTable1DClass
{
    /// Copies `newCount` values, or takes zeros for null. When memory is short the table is left empty.
    bool Set(int newCount, float newDeltaX, float newStartX, const float* newValues);

    int count = 0;
    float deltaX = 0;
    float inverseDeltaX = 0; ///< infinite when `deltaX` is 0
    float startX = 0;
    memArray<float> values;
};

/// Reads the keys made of `prefix` and "NumData", "DeltaX", "StartX" and "Data"; values left out are 0. A count of 0 or
/// less gives false and leaves the table as it was. One that is too large gives false and an empty table.
bool iniReadLookupTable1D(iniFileClass& ini, const wchar_t* section, const wchar_t* prefix, LookupTable1DClass& table);
