/*
 * Turns raw bytes into wide text and converts between wide and ANSI text, returning a new string
 * each time.
 */
#include "core/text/code_page.h"

#include <algorithm>

#include <windows.h>

std::wstring strFromUtf16(std::span<const std::byte> bytes)
{
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    const std::span units = std::as_writable_bytes(std::span{text});
    // Copied as bytes because the source need not be aligned; 5 bytes give 2 units and the fifth
    // is dropped.
    std::ranges::copy(bytes.first(units.size()), units.begin());
    return text;
}

std::wstring strFromAnsi(std::string_view text)
{
    // With size 0 the call returns the length needed, and a second call fills the string. Passing
    // the input length keeps embedded zeros and counts no terminator.
    const auto convert = [&](wchar_t* out, size_t size) {
        return MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(size));
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

std::string strToAnsi(std::wstring_view text)
{
    const auto convert = [&](char* out, size_t size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(size),
                                   nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}
