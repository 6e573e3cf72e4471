/*
 * Keeps a command line as one text and cuts it into tokens afresh for each lookup, so nothing is
 * parsed ahead of time. The lookups by name, by index and by text run through one search with
 * different predicates, and the number getters build on the text getters.
 */
#include "core/text/command_line.h"

#include "core/text/numbers.h"
#include "core/text/paths.h"
#include "core/text/tokenizer.h"

#include <algorithm>

cmdLineClass::cmdLineClass(const wchar_t* text, const wchar_t* prefixes) : m_Text{text}, m_Prefixes{prefixes}
{
    cmdRemoveQuotes();
}

cmdLineClass::cmdLineClass(const wchar_t* text) : m_Text{text} {}

cmdLineClass cmdLineClass::cmdLineClassFromArgs(int count, const wchar_t* const* arguments)
{
    Text text;
    // Entry 0 is the program's name. The arguments are joined and cut again at blanks, so one that
    // contains a blank becomes several tokens.
    for (int i = 1; i < count; ++i) {
        strAppend(text, arguments[i]);
        strAppend(text, L" ");
    }
    return cmdLineClass{text.c_str()};
}

template <typename Predicate>
std::optional<cmdLineClass::Text> cmdLineClass::findToken(Predicate matches) const
{
    // The tokenizer gets writable text, so it works on a copy and leaves m_Text whole for the next
    // search.
    Text copy = m_Text;
    tokTokenizer tokenizer;
    int index = 0;
    for (wchar_t* token = tokenizer.tokNextToken(copy.data(), m_Prefixes); token; token = tokenizer.tokNextToken()) {
        if (matches(token, index++))
            return Text{token};
    }
    return std::nullopt;
}

bool cmdLineClass::cmdGetValue(const wchar_t* name, TextBuffer out) const
{
    if (strIsEmpty(name))
        return false;
    // The colon ends the name: w finds w:640 and gives 640, but does not match width:640.
    Text key{name};
    if (!key.view().ends_with(L':'))
        strAppend(key, L":");

    const auto token = findToken([&](const wchar_t* each, int) { return strView(each).starts_with(key.view()); });
    if (token)
        strCopy(out, token->view().substr(key.view().size()));
    return token.has_value();
}

int cmdLineClass::cmdGetInt(const wchar_t* name, int fallback) const
{
    PathBuffer value;
    // The fallback stands in for an absent switch; a value without digits gives 0.
    return cmdGetValue(name, value) ? strParseInt(value) : fallback;
}

float cmdLineClass::cmdGetFloat(const wchar_t* name, float fallback) const
{
    PathBuffer value;
    return cmdGetValue(name, value) ? strParseFloat(value) : fallback;
}

bool cmdLineClass::cmdGetToken(int index, TextBuffer out) const
{
    const auto token = findToken([&](const wchar_t*, int each) { return each == index; });
    if (token)
        strCopy(out, strTrimmed(token->view()));
    return token.has_value();
}

int cmdLineClass::cmdGetTokenInt(int index, int fallback) const
{
    Text token;
    return cmdGetToken(index, token) ? strParseInt(token) : fallback;
}

float cmdLineClass::cmdGetTokenFloat(int index, float fallback) const
{
    Text token;
    return cmdGetToken(index, token) ? strParseFloat(token) : fallback;
}

int cmdLineClass::cmdFindToken(const wchar_t* text) const
{
    if (strIsEmpty(text))
        return -1;
    int last = -1;
    const auto token = findToken([&](wchar_t* each, int index) {
        // The search stops at the match, so the last index noted is the match's own.
        last = index;
        return strCompare(strTrim(each), text, Case::Ignore);
    });
    return token ? last : -1;
}

void cmdLineClass::cmdRemoveQuotes()
{
    std::ranges::replace(TextBuffer{m_Text}, L'"', L' ');
}
