#pragma once

#include "core/ini/ini_file.h"
#include "engine/vector.h"
#include "plugins/support/calendar_date.h"
#include "plugins/support/time_of_day.h"

#include <array>
#include <span>

// Values of several fields in an INI file. A reader never fails: a value that is missing or has too few fields gives
// zeros unless something else is said. While the file writes defaults, a reader adds its missing key with an empty
// value; only the readers of times and of whole dates do not. A writer fails when `iniSetString` does.

/// Null when the value is missing or empty.
OwnedText iniReadString(iniFileClass& ini, const wchar_t* section, const wchar_t* key,
                        TextCase textCase = TextCase::AsStored);

std::array<int, 2> iniReadIntPair(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteIntPair(iniFileClass& ini, const wchar_t* section, const wchar_t* key, std::array<int, 2> values);
std::array<int, 4> iniReadIntQuad(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteIntQuad(iniFileClass& ini, const wchar_t* section, const wchar_t* key, std::array<int, 4> values);

/// "r,g,b", each held to 0..255, as 0x00RRGGBB.
uint32_t iniReadColor(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteColor(iniFileClass& ini, const wchar_t* section, const wchar_t* key, uint32_t color);

struct DoubleVector2
{
    double x;
    double y;

    bool operator==(const DoubleVector2&) const = default;
};

/// "x,y". For doubles, ask for a `DoubleVector2`.
template <typename Vector = Vector2>
Vector iniReadVector2(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteVector2(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const Vector2& vector);
bool iniWriteVector2(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const DoubleVector2& vector);

/// "x,y" or "x,y,z". For doubles, ask for a `WorldPosition`.
template <typename Vector = Vector3>
Vector iniReadVector3(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteVector3(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const Vector3& vector);
bool iniWriteVector3(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const WorldPosition& vector);

/// "heading,pitch" or "heading,pitch,roll", in degrees in the file and radians here.
Attitude iniReadAngles(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteAngles(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const Attitude& angles);

/// "h:m" or "h:m:s".
TimeOfDayClass iniReadTime(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteTime(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const TimeOfDayClass& time);

/// "m/d/y", "m/y" or "y"; what is left out is that of January 1 of year 0.
CalendarDateClass iniReadDate(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
/// The same from December 31, 9999. Day 31 of a shorter month runs over into the next.
CalendarDateClass iniReadEndDate(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteDate(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const CalendarDate& date);

/// "m/d" or "m", in year 0. An empty value is month 0, which is the December before.
CalendarDateClass iniReadMonthDay(iniFileClass& ini, const wchar_t* section, const wchar_t* key);
bool iniWriteMonthDay(iniFileClass& ini, const wchar_t* section, const wchar_t* key, const CalendarDate& date);

/// Whether there was a field for each of `values`, of which there must be some. The rest of them are set to 0.
bool iniReadFloatList(iniFileClass& ini, const wchar_t* section, const wchar_t* key, std::span<float> values);

/// Sets every key of the section in `destination`. False when there are none, or when one of them could not be set.
bool iniCopySection(iniFileClass& destination, iniFileClass& source, const wchar_t* section);
