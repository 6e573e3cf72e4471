#pragma once

#include "core/text/tokenizer.h"
#include "core/web/web_client_interface.h"

#include <array>

/// Room for one of the update server's short texts, which are UTF-16 after a byte-order mark. It must outlive the
/// request that fills it, and is read only once that is done.
class webTextReply
{
public:
    /// The id of the request, or `kNoWebId`.
    int request(webIHttpClass& web, int connection, const wchar_t* path)
    {
        return web.webGetToMemory(connection, path, m_Units.data(), kBytes);
    }

    /// What follows the mark, which is not examined.
    const wchar_t* text() const { return &m_Units[1]; }
    /// Whether the text begins like the version that the update server publishes, a month, a blank and a year of this
    /// millennium as in "Dec 2026": enough to tell it from a page that some hotspot sent.
    bool holdsVersion() const { return text()[3] == L' ' && text()[4] == L'2'; }
    /// Ends the text at the first tab or line break behind any leading ones, and gives that piece; null for none.
    const wchar_t* cutFirstLine() { return tokTokenizer{}.tokNextToken(&m_Units[1], L"\t\n\v\f\r"); }

private:
    static constexpr int kBytes = 2048;

    /// One more than a reply can fill: the zero byte that follows one of odd length is only half a terminator.
    std::array<wchar_t, kBytes / sizeof(wchar_t) + 1> m_Units{};
};
