#pragma once

#include <type_traits>

// Where every diagnostic goes, as a wide printf-style format with its arguments. The suite ships silent: the calls mark
// the places and severities, and nothing is formatted or written.
//
// The arguments are what `...` would hand a printf-style function, so only numbers and pointers are taken: a
// `std::wstring_view` or a text object passed to a "%s" would be read as a pointer that it is not. Such a text is
// passed as `.c_str()`, or copied into one that ends with a zero.

template <typename Argument>
concept dbgArgument = std::is_arithmetic_v<Argument> || std::is_enum_v<Argument> || std::is_pointer_v<Argument> ||
    std::is_null_pointer_v<Argument>;

template <dbgArgument... Arguments>
void dbgPrintLevel(int /*level*/, const wchar_t* /*format*/, Arguments... /*arguments*/)
{}
template <dbgArgument... Arguments>
void dbgPrint(const wchar_t* /*format*/, Arguments... /*arguments*/)
{}
template <dbgArgument... Arguments>
void dbgPrintWarning(const wchar_t* /*format*/, Arguments... /*arguments*/)
{}
template <dbgArgument... Arguments>
void dbgPrintError(const wchar_t* /*format*/, Arguments... /*arguments*/)
{}
template <dbgArgument... Arguments>
void dbgPrintFailure(const wchar_t* /*format*/, Arguments... /*arguments*/)
{}
