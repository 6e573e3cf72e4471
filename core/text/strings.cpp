/*
 * Compares, copies, cuts and trims zero-terminated wide strings in memory that the caller owns.
 * Bounded copying ends in the view form of strCopy, which cuts and terminates; the pointer form
 * and strAppend only work out what to hand it. The in-place functions take a bare pointer and rely
 * on a terminator being there. Only strDuplicate and strFree deal in heap memory, and they belong
 * together.
 */
#include "core/text/strings.h"

#include "core/services/module_memory.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>

namespace {

constexpr wchar_t kCaseDistance = L'a' - L'A';

wchar_t foldAscii(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? c + kCaseDistance : c;
}

// U+00D7 in the middle of the Latin-1 capitals is the multiplication sign.
bool isCapital(int c)
{
    return (c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDD && c != 0xD7);
}

} // namespace

bool strCompare(const wchar_t* a, const wchar_t* b, Case letterCase)
{
    return strCompareN(a, b, INT_MAX, letterCase);
}

bool strCompareN(const wchar_t* a, const wchar_t* b, int count, Case letterCase)
{
    a = a ? a : L"";
    b = b ? b : L"";
    for (; count > 0; --count, ++a, ++b) {
        if (*a != *b && (letterCase == Case::Match || foldAscii(*a) != foldAscii(*b)))
            return false;
        // The characters match here up to case, and nothing else folds to zero, so both texts end
        // together.
        if (!*a)
            break;
    }
    return true;
}

wchar_t* strClear(wchar_t* buffer)
{
    if (buffer)
        *buffer = L'\0';
    return buffer;
}

wchar_t* strTerminate(TextBuffer buffer)
{
    if (buffer.data() && !buffer.empty())
        buffer.back() = L'\0';
    return buffer.data();
}

wchar_t* strCopy(TextBuffer destination, const wchar_t* source)
{
    // Reads no further than it can copy, so a full field from a file needs no terminator.
    source = source ? source : L"";
    // An empty buffer has size 0, from which subtracting 1 would wrap to a huge length.
    const size_t room = destination.empty() ? 0 : destination.size() - 1;
    return strCopy(destination, std::wstring_view{source, wcsnlen(source, room)});
}

wchar_t* strCopy(TextBuffer destination, std::wstring_view source)
{
    if (destination.data() && !destination.empty()) {
        const size_t length = std::min(source.size(), destination.size() - 1);
        // A move, because the source may overlap the buffer. With room for 4, "abcdef" becomes
        // "abc" and the terminator lands at index 3.
        std::char_traits<wchar_t>::move(destination.data(), source.data(), length);
        destination[length] = L'\0';
    }
    return destination.data();
}

wchar_t* strAppend(TextBuffer destination, const wchar_t* source)
{
    if (destination.data())
        strCopy(destination.subspan(wcsnlen(destination.data(), destination.size())), source);
    // Matters when the buffer held no terminator: the tail was empty, nothing was copied, and the
    // last character gives way.
    return strTerminate(destination);
}

wchar_t* strSplitAt(wchar_t* position)
{
    // The position must not be the text's own terminator, or the result points past the end.
    return position ? strClear(position) + 1 : nullptr;
}

wchar_t* strToUpper(wchar_t* text)
{
    for (wchar_t* c = text; !strIsEmpty(c); ++c) {
        // Tests the would-be capital: 0xE9 gives 0xC9 and changes, while the division sign 0xF7
        // gives 0xD7 and stays.
        if (isCapital(*c - kCaseDistance))
            *c -= kCaseDistance;
    }
    return text;
}

wchar_t* strToLower(wchar_t* text)
{
    for (wchar_t* c = text; !strIsEmpty(c); ++c) {
        if (isCapital(*c))
            *c += kCaseDistance;
    }
    return text;
}

wchar_t* strTrimLeft(wchar_t* text)
{
    if (!text)
        return nullptr;
    const wchar_t* start = text;
    while (std::iswspace(*start))
        ++start;
    // The ranges overlap, and the extra character carries the terminator along.
    return std::wmemmove(text, start, std::wcslen(start) + 1);
}

wchar_t* strTrimRight(wchar_t* text)
{
    // A null text has an empty view, so the loop never touches the pointer.
    for (size_t length = strView(text).size(); length > 0 && std::iswspace(text[length - 1]); --length)
        text[length - 1] = L'\0';
    return text;
}

wchar_t* strTrim(wchar_t* text)
{
    return strTrimRight(strTrimLeft(text));
}

std::wstring_view strTrimmed(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return text;
}

wchar_t* strDuplicate(const wchar_t* text)
{
    if (!text)
        return nullptr;
    const size_t size = std::wcslen(text) + 1;
    auto* copy = static_cast<wchar_t*>(memNewArray(size * sizeof(wchar_t)));
    return copy ? std::wmemcpy(copy, text, size) : nullptr;
}

void strFree(wchar_t** text)
{
    if (text) {
        memDeleteArray(*text);
        *text = nullptr;
    }
}
