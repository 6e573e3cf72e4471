#include "plugins/support/lookup_table.h"

#include "core/services/debug_output.h"
#include "plugins/support/ini_values.h"

#include <algorithm>

namespace {

// Far more than a "Data" value can list, so only a damaged count is refused, before it claims gigabytes.
constexpr int kLargestTable = 1 << 20;

} // namespace

bool LookupTable1DClass::Set(int newCount, float newDeltaX, float newStartX, const float* newValues)
{
    // The new values may be the old ones, so those go last.
    memArray<float> copy = newCount >= 0 ? memMakeArray<float>(newCount) : nullptr;
    if (!copy)
        dbgPrint(L"Unable to allocate memory for 1-D look-up table (size %ld)!", newCount * sizeof(float));
    else if (newValues)
        std::copy_n(newValues, newCount, copy.get());

    count = copy ? newCount : 0;
    deltaX = newDeltaX;
    inverseDeltaX = 1 / newDeltaX;
    startX = newStartX;
    values = std::move(copy);
    return values != nullptr;
}

bool iniReadLookupTable1D(iniFileClass& ini, const wchar_t* section, const wchar_t* prefix, LookupTable1DClass& table)
{
    const int count = ini.iniGetInt(section, iniName(L"%sNumData", prefix));
    if (count <= 0)
        return false;
    if (count > kLargestTable) {
        table = {};
        return false;
    }
    const float deltaX = ini.iniGetFloat(section, iniName(L"%sDeltaX", prefix));
    const float startX = ini.iniGetFloat(section, iniName(L"%sStartX", prefix));
    if (!table.Set(count, deltaX, startX, nullptr))
        return false;
    iniReadFloatList(ini, section, iniName(L"%sData", prefix), {table.values.get(), static_cast<size_t>(count)});
    return true;
}
