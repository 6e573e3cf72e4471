#pragma once

#include <string>
#include <string_view>

/// Reads bytes in the system's ANSI code page. Embedded zeros are kept.
std::wstring strFromAnsi(std::string_view text);

/// Writes text in the system's ANSI code page. Characters outside it are lost: convert back to find out.
std::string strToAnsi(std::wstring_view text);
