#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// Begins a UTF-16 text file. A text file without it is in the ANSI code page.
inline constexpr wchar_t kByteOrderMark = 0xFEFF;

/// Reads bytes, which need not be aligned, as UTF-16. Embedded zeros are kept, and an odd last byte is left out.
std::wstring strFromUtf16(std::span<const std::byte> bytes);

/// Reads bytes in the system's ANSI code page. Embedded zeros are kept.
std::wstring strFromAnsi(std::string_view text);

/// Writes text in the system's ANSI code page. Characters outside it are lost: convert back to find out.
std::string strToAnsi(std::wstring_view text);
