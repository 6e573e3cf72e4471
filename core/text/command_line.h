#pragma once

#include "core/text/strings.h"

#include <optional>

/// A command line, cut into tokens at every prefix character. A switch is a token "name:value", its name matched with
/// case. Its value runs untrimmed to the next prefix character, so it cannot contain one.
class cmdLineClass
{
public:
    /// Double quotes become blanks.
    cmdLineClass(const wchar_t* text, const wchar_t* prefixes);
    /// Cut at blanks; double quotes stay.
    explicit cmdLineClass(const wchar_t* text);
    /// The arguments after the program's own name, cut at blanks.
    static cmdLineClass cmdLineClassFromArgs(int count, const wchar_t* const* arguments);

    bool cmdGetValue(const wchar_t* name, TextBuffer out) const;
    int cmdGetInt(const wchar_t* name, int fallback) const;
    float cmdGetFloat(const wchar_t* name, float fallback) const;

    /// Tokens count from 0 and are trimmed.
    bool cmdGetToken(int index, TextBuffer out) const;
    int cmdGetTokenInt(int index, int fallback) const;
    float cmdGetTokenFloat(int index, float fallback) const;
    /// The index of the first token that equals `text` without case, or -1.
    int cmdFindToken(const wchar_t* text) const;

    void cmdRemoveQuotes();

private:
    using Text = FixedText<1024>;

    /// Calls `matches(token, index)` for each token and returns the first for which it is true.
    template <typename Predicate>
    std::optional<Text> findToken(Predicate matches) const;

    Text m_Text;
    FixedText<128> m_Prefixes{L" "};
};
