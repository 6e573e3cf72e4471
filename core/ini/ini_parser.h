#pragma once

#include "core/ini/ini_records.h"

#include <span>
#include <vector>

/// Adds the sections of an INI text whose names `sections` does not have yet, and returns the names of the files that
/// the text includes. The text ends in a terminator and is cut up in place; all names and values point into it.
/// `fileName` and `objectPath` are for messages.
std::vector<const wchar_t*> iniParse(std::span<wchar_t> text, IniRecordList<iniSectionRecord>& sections,
                                     const wchar_t* fileName, const wchar_t* objectPath);
