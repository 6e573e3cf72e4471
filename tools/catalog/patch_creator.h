#pragma once

// These write a patch, and beside it a report with the extension ".out". On failure an earlier patch stays as it was.
// Entries that the difference list names, one to a line, are carried even when they have not changed; the list need
// not exist. The core services must be running.

bool patCreatePatch(const wchar_t* source, const wchar_t* destination, const wchar_t* patch, const wchar_t* diffList);

/// The second source is asked only for the names that the first lacks.
bool patCreatePatch2(const wchar_t* source1, const wchar_t* source2, const wchar_t* destination, const wchar_t* patch,
                     const wchar_t* diffList);
