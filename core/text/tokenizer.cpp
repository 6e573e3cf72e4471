/*
 * Cuts tokens by writing a terminator over the delimiter behind each one, so the text must be
 * writable and outlive the tokens. The context marks where the next search starts, and the
 * next-line mark where the text goes on after the coming line feed. Both skip delimiters, so they
 * meet at a line's end.
 */
#include "core/text/tokenizer.h"

#include "core/text/strings.h"

#include <cwchar>

wchar_t* tokTokenizer::tokNextToken(wchar_t* text, const wchar_t* delimiters)
{
    tokClear();
    if (!text || !delimiters)
        return nullptr;
    m_Context = text;
    m_Delimiters = delimiters;
    // Must precede the cut, which may overwrite the line feed being looked for, as in "a\nb".
    tokSetLine(text);
    return cutToken();
}

wchar_t* tokTokenizer::tokNextToken()
{
    if (m_NextLine && m_Context >= m_NextLine)
        findFollowingLine();
    return cutToken();
}

void tokTokenizer::tokSkipLine()
{
    if (m_NextLine) {
        m_Context = m_NextLine;
        findFollowingLine();
    }
}

void tokTokenizer::tokSetLine(wchar_t* position)
{
    m_NextLine = position && m_Delimiters ? std::wcschr(position, L'\n') : nullptr;
    if (m_NextLine)
        m_NextLine += std::wcsspn(m_NextLine, m_Delimiters);
}

void tokTokenizer::tokSkipDelimiters()
{
    if (m_Context)
        m_Context += std::wcsspn(m_Context, m_Delimiters);
}

wchar_t* tokTokenizer::cutToken()
{
    tokSkipDelimiters();
    m_Token = strIsEmpty(m_Context) ? nullptr : m_Context;
    if (m_Token) {
        m_Context += std::wcscspn(m_Context, m_Delimiters);
        if (*m_Context)
            m_Context = strSplitAt(m_Context);
        tokSkipDelimiters();
    }
    return m_Token;
}

// When the line feed is not a delimiter the context may stand on it, and must not find that one again.
void tokTokenizer::findFollowingLine()
{
    tokSetLine(*m_Context == L'\n' ? m_Context + 1 : m_Context);
}
