/*
 * Reads and writes small composite values, such as pairs, colours, vectors, angles, times and
 * dates, as single INI strings. Readers split the string with IniFields and fall back to a default
 * when there are too few fields; writers pass through one formatting helper and return what the
 * INI file reports. Each writer puts its fields in the order the matching reader expects, so the
 * two must be changed together. Long lists and whole sections use larger buffers of their own.
 */
#include "plugins/support/ini_values.h"

#include "plugins/support/ini_fields.h"

#include <numbers>

namespace {

// Kept in double precision, so an angle is narrowed to float once at most, after the
// multiplication.
constexpr double kExactRadiansPerDegree = std::numbers::pi / 180;
constexpr double kExactDegreesPerRadian = 180 / std::numbers::pi;

constexpr size_t kLongestFloatList = 4096;
constexpr size_t kLongestCopiedValue = 61440;

template <typename... Arguments>
bool writeFormatted(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const wchar_t* format,
                    Arguments... arguments)
{
    // Holds three of the largest doubles.
    FixedText<1024> text;
    // The largest double prints as 309 digits; a sign, the point and six decimals make it 317
    // characters. Three of them with two commas take 953, which leaves room for the terminator. A
    // format with more `%f` fields needs a larger buffer.
    strFormatTo(text, format, arguments...);
    return ini.iniSetString(section, key, text);
}

// All or nothing: with too few fields every value stays 0, so "5" read as a pair gives 0,0 and not
// 5,0. Surplus fields are ignored.
template <int Count>
std::array<int, Count> readInts(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    std::array<int, Count> values{};
    if (const IniFields fields{ini, section, key}; fields.count() >= Count) {
        for (int index = 0; index < Count; ++index)
            values[index] = fields.intAt(index);
    }
    return values;
}

// Accepts a year, month/year or month/day/year, and takes the parts left out from `fallback`.
// "3/1985" gives March 1985 with the fallback's day, and "6/15//1950" still finds 1950 as the
// year.
CalendarDateClass readDate(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const CalendarDate& fallback)
{
    if (!ini.iniHasKey(section, key))
        return fallback;
    const IniFields fields{ini, section, key, L'/'};
    if (fields.empty())
        return fallback;
    if (fields.count() == 1)
        return {fields.intAt(0), fallback.month, fallback.day};
    if (fields.count() == 2)
        return {fields.intAt(1), fields.intAt(0), fallback.day};
    // The year is always the last field, also behind a stray extra "/".
    return {fields.intAt(fields.count() - 1), fields.intAt(0), fields.intAt(1)};
}

} // namespace

OwnedText iniReadString(iniFileClass& ini, const wchar_t* section, const wchar_t* key, TextCase textCase)
{
    const IniText text = ini.iniGetString(section, key, L"", textCase);
    // An empty value comes back as null, not as an empty string, so callers have to test for it.
    // Otherwise the result is a copy of its own, independent of the local `text`.
    return OwnedText{text.empty() ? nullptr : strDuplicate(text)};
}

std::array<int, 2> iniReadIntPair(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    return readInts<2>(ini, section, key);
}

bool iniWriteIntPair(iniFileClass& ini, const wchar_t* section, const wchar_t* key, std::array<int, 2> values)
{
    return writeFormatted(ini, section, key, L"%d,%d", values[0], values[1]);
}

std::array<int, 4> iniReadIntQuad(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    return readInts<4>(ini, section, key);
}

bool iniWriteIntQuad(iniFileClass& ini, const wchar_t* section, const wchar_t* key, std::array<int, 4> values)
{
    return writeFormatted(ini, section, key, L"%d,%d,%d,%d", values[0], values[1], values[2], values[3]);
}

uint32_t iniReadColor(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    uint32_t color = 0;
    // The first component ends up highest: "255,128,0" grows from 0xFF to 0xFF80 to 0xFF8000. The
    // clamp keeps a component from spilling into its neighbour's bits. Fewer than three fields
    // give 0.
    for (int component : readInts<3>(ini, section, key))
        color = color << 8 | std::clamp(component, 0, 255);
    return color;
}

bool iniWriteColor(iniFileClass& ini, const wchar_t* section, const wchar_t* key, uint32_t color)
{
    // Takes the bytes in the order iniReadColor packs them; bits above the lower 24 are not
    // written.
    return writeFormatted(ini, section, key, L"%d,%d,%d", color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
}

template <typename Vector>
Vector iniReadVector2(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    using Real = decltype(Vector::x);
    // Reads in double precision and narrows afterwards, so both vector types share one parser. A
    // third field is ignored.
    const WorldPosition read = iniReadVector3<WorldPosition>(ini, section, key);
    return {static_cast<Real>(read.x), static_cast<Real>(read.y)};
}
// The template body is in this source file, so a further vector type needs its own instantiation
// here to link.
template Vector2 iniReadVector2(iniFileClass&, const wchar_t*, const wchar_t*);
template DoubleVector2 iniReadVector2(iniFileClass&, const wchar_t*, const wchar_t*);

bool iniWriteVector2(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const Vector2& vector)
{
    // The conversion selects the overload for doubles; passing the Vector2 on would make the
    // function call itself.
    return iniWriteVector2(ini, section, key, DoubleVector2{vector.x, vector.y});
}

bool iniWriteVector2(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const DoubleVector2& vector)
{
    return writeFormatted(ini, section, key, L"%f,%f", vector.x, vector.y);
}

template <typename Vector>
Vector iniReadVector3(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    const IniFields fields{ini, section, key};
    const auto at = [&](int index) { return static_cast<decltype(Vector::x)>(fields.doubleAt(index)); };
    // Two fields are enough, and the third then reads as 0: "1,2" gives (1,2,0). A single field
    // gives the default vector, not a partly filled one.
    return fields.count() >= 2 ? Vector{at(0), at(1), at(2)} : Vector{};
}
template Vector3 iniReadVector3(iniFileClass&, const wchar_t*, const wchar_t*);
template WorldPosition iniReadVector3(iniFileClass&, const wchar_t*, const wchar_t*);

bool iniWriteVector3(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const Vector3& vector)
{
    return iniWriteVector3(ini, section, key, WorldPosition{vector.x, vector.y, vector.z});
}

bool iniWriteVector3(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const WorldPosition& vector)
{
    return writeFormatted(ini, section, key, L"%f,%f,%f", vector.x, vector.y, vector.z);
}

Attitude iniReadAngles(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    const auto radians = [](float degrees) { return static_cast<float>(degrees * kExactRadiansPerDegree); };
    // The file has heading, pitch, roll in degrees, but Attitude is built with pitch first, hence
    // the changed order below. "90,0,0" gives a heading of about 1.5708 and no pitch or roll.
    const auto [heading, pitch, roll] = iniReadVector3(ini, section, key);
    return {radians(pitch), radians(heading), radians(roll)};
}

bool iniWriteAngles(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const Attitude& angles)
{
    return writeFormatted(ini, section, key, L"%f,%f,%f", angles.heading * kExactDegreesPerRadian,
                          angles.pitch * kExactDegreesPerRadian, angles.roll * kExactDegreesPerRadian);
}

TimeOfDayClass iniReadTime(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    if (!ini.iniHasKey(section, key))
        return {};
    const IniFields fields{ini, section, key, L':'};
    // Seconds may be left out: "14:30" gives 14, 30, 0. An hour alone is not enough and gives the
    // default time.
    return fields.count() >= 2 ? TimeOfDayClass{fields.intAt(0), fields.intAt(1), fields.intAt(2)} : TimeOfDayClass{};
}

bool iniWriteTime(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const TimeOfDayClass& time)
{
    return writeFormatted(ini, section, key, L"%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
}

CalendarDateClass iniReadDate(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    // Parts left out become the earliest: "1943" is read as January 1, 1943.
    return readDate(ini, section, key, {0, 1, 1});
}

CalendarDateClass iniReadEndDate(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    // Parts left out become the latest, so "1943" reaches to December 31 of that year, and a
    // missing key gives an end in the year 9999.
    return readDate(ini, section, key, {9999, 12, 31});
}

bool iniWriteDate(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const CalendarDate& date)
{
    return writeFormatted(ini, section, key, L"%02d/%02d/%04d", date.month, date.day, date.year);
}

CalendarDateClass iniReadMonthDay(iniFileClass& ini, const wchar_t* section, const wchar_t* key)
{
    const IniFields fields{ini, section, key, L'/'};
    // The year is set to 0, as only month and day count. "4" alone gives the first day of month 4.
    return {0, fields.intAt(0), fields.count() >= 2 ? fields.intAt(1) : 1};
}

bool iniWriteMonthDay(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const CalendarDate& date)
{
    return writeFormatted(ini, section, key, L"%02d/%02d", date.month, date.day);
}

bool iniReadFloatList(iniFileClass& ini, const wchar_t* section, const wchar_t* key, std::span<float> values)
{
    if (values.empty())
        return false;
    // Cleared first, so the values beyond a short list are 0 and not what the caller had there.
    std::ranges::fill(values, 0.0f);
    FixedText<kLongestFloatList> text;
    const wchar_t* field = ini.iniGetString(section, key, L"", text);
    // Walks the text once, where IniFields would search from the start for each index. "1,2" for
    // three values stores 1 and 2, finds no third field and returns false with the last value at
    // 0. Fields beyond the span are ignored.
    for (float& value : values) {
        if (!field)
            return false;
        value = strParseFloat(field);
        field = IniFields::next(field, L',');
    }
    return true;
}

// Keys that only the destination has are left alone. A section without keys counts as a failure.
bool iniCopySection(iniFileClass& destination, iniFileClass& source, const wchar_t* section)
{
    const int count = source.iniGetKeyCount(section);
    const auto value = memMakeArray<wchar_t>(kLongestCopiedValue);
    if (count == 0 || !value)
        return false;

    bool copiedAll = true;
    // The walk's position is kept by `source` itself, so nothing in the loop may start another
    // walk over the same section.
    source.iniFirstKey(section);
    for (int index = 0; index < count; ++index, source.iniNextKey(section)) {
        IniText key;
        source.iniGetKeyName(section, key);
        source.iniGetString(section, key, L"", {value.get(), kLongestCopiedValue});
        // A key that can't be written makes the result false but doesn't stop the copying of the
        // rest.
        copiedAll &= destination.iniSetString(section, key, value.get());
    }
    return copiedAll;
}
