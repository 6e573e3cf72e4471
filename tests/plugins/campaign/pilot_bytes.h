#pragma once

#include <cstdint>
#include <string>

// Pilot files laid out by hand, apart from the code that reads and writes them.

template <typename Integer>
std::string littleEndian(Integer value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

inline std::string wideBytes(std::wstring_view text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

/// Writes over the bytes at `offset`.
inline std::string patched(std::string bytes, size_t offset, const std::string& patch)
{
    return bytes.replace(offset, patch.size(), patch);
}

inline std::string pilotHeader(std::wstring_view firstName, int32_t valueRecords = 0, int32_t textRecords = 0,
                               int32_t version = 4)
{
    std::string bytes = patched(std::string(992, '\0'), 0, littleEndian(version));
    bytes = patched(bytes, 400, wideBytes(L"Voss"));
    bytes = patched(bytes, 528, wideBytes(firstName));
    return patched(bytes, 968, littleEndian(valueRecords) + littleEndian(textRecords));
}
