#pragma once

// Where every diagnostic goes, as a wide printf-style format with its arguments. The suite ships silent: the calls mark
// the places and severities, and nothing is formatted or written.

inline void dbgPrintLevel(int /*level*/, const wchar_t* /*format*/, ...) {}
inline void dbgPrint(const wchar_t* /*format*/, ...) {}
inline void dbgPrintWarning(const wchar_t* /*format*/, ...) {}
inline void dbgPrintError(const wchar_t* /*format*/, ...) {}
inline void dbgPrintFailure(const wchar_t* /*format*/, ...) {}
