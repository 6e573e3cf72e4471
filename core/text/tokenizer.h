#pragma once

/// Cuts a text into tokens in place, and knows where its lines end. It owns neither the text nor the delimiters.
class tokTokenizer
{
public:
    void tokClear() { *this = {}; }
    void tokRelease() {}

    /// Starts on a text and returns its first token; null when there is none.
    wchar_t* tokNextToken(wchar_t* text, const wchar_t* delimiters);
    wchar_t* tokNextToken();

    /// Goes on at the start of the next line, when there is one.
    void tokSkipLine();
    /// Takes the first line feed at or after `position` as the end of the current line.
    void tokSetLine(wchar_t* position);
    void tokSkipDelimiters();
    /// Whether the last token was the last of a line that ends in a line feed.
    bool tokAtLineEnd() const { return m_NextLine && m_NextLine == m_Context; }

private:
    wchar_t* cutToken();
    void findFollowingLine();

    wchar_t* m_Token = nullptr;
    wchar_t* m_Context = nullptr;
    wchar_t* m_NextLine = nullptr;
    const wchar_t* m_Delimiters = nullptr;
};
