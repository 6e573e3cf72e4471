#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

// Zero-terminated wide strings. A null pointer counts as the empty text in every function here.

/// A caller's buffer, terminator included. What is written to one is cut to fit and always terminated.
using TextBuffer = std::span<wchar_t>;

/// The buffer of an interface operation that is given a pointer and a size. Empty for null or a size below 1.
inline TextBuffer strBuffer(wchar_t* buffer, int size)
{
    return buffer && size > 0 ? TextBuffer{buffer, static_cast<size_t>(size)} : TextBuffer{};
}

/// Ignoring case folds A-Z only.
enum class Case
{
    Ignore,
    Match
};

inline bool strIsEmpty(const wchar_t* text)
{
    return !text || !*text;
}

inline std::wstring_view strView(const wchar_t* text)
{
    return text ? text : L"";
}

bool strCompare(const wchar_t* a, const wchar_t* b, Case letterCase);
/// Whether the first `count` characters are equal; true for a count of 0 or less.
bool strCompareN(const wchar_t* a, const wchar_t* b, int count, Case letterCase);

// These return the buffer. The source may lie inside it.
wchar_t* strClear(wchar_t* buffer);
wchar_t* strTerminate(TextBuffer buffer);
wchar_t* strCopy(TextBuffer destination, const wchar_t* source);
wchar_t* strCopy(TextBuffer destination, std::wstring_view source);
wchar_t* strAppend(TextBuffer destination, const wchar_t* source);

/// Ends the text at `position` and returns what follows.
wchar_t* strSplitAt(wchar_t* position);

// These work in place and return the text. The case changes cover the Latin-1 letters too.
wchar_t* strToUpper(wchar_t* text);
wchar_t* strToLower(wchar_t* text);
wchar_t* strTrimLeft(wchar_t* text);
wchar_t* strTrimRight(wchar_t* text);
wchar_t* strTrim(wchar_t* text);

/// The text without its leading and trailing white space.
std::wstring_view strTrimmed(std::wstring_view text);

/// A copy in the module's memory, for `strFree`; null for null or when memory is short.
wchar_t* strDuplicate(const wchar_t* text);
/// Frees a copy and clears the pointer.
void strFree(wchar_t** text);

struct TextDeleter
{
    void operator()(wchar_t* text) const { strFree(&text); }
};
/// Owns the result of `strDuplicate`.
using OwnedText = std::unique_ptr<wchar_t[], TextDeleter>;

/// A text in a buffer of `Size` characters, terminator included. It reads as a C string and is written as a
/// `TextBuffer`, and never allocates.
template <size_t Size>
class FixedText
{
public:
    constexpr FixedText() = default;
    explicit FixedText(const wchar_t* text) { strCopy(m_Text, text); }
    explicit FixedText(std::wstring_view text) { strCopy(m_Text, text); }

    FixedText& operator=(const wchar_t* text)
    {
        strCopy(m_Text, text);
        return *this;
    }

    operator const wchar_t*() const { return m_Text; }
    operator TextBuffer() { return m_Text; }

    const wchar_t* c_str() const { return m_Text; }
    std::wstring_view view() const { return m_Text; }
    bool empty() const { return m_Text[0] == L'\0'; }

    wchar_t* data() { return m_Text; }
    static constexpr int capacity() { return Size; }

private:
    wchar_t m_Text[Size]{};
};
