/*
 * Reads a text file whole, decodes it to UTF-16 and cuts it in place into the lines of the list.
 * The constructor does all of this through `decode` and `split`. `m_Count` ends at the last line
 * that is not empty, so the list may hold more entries than are counted.
 */
#include "plugins/support/line_list.h"

#include "core/files/managed_file.h"
#include "core/platform/byte_reader.h"
#include "core/platform/shielded.h"
#include "core/text/code_page.h"
#include "core/text/paths.h"

#include <cwchar>

namespace {

std::wstring decode(std::span<const std::byte> bytes)
{
    ByteReader reader{bytes};
    if (reader.read<wchar_t>() == kByteOrderMark)
        return strFromUtf16(bytes.subspan(reader.position()));
    return strFromAnsi({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

/// Terminates the line and returns the start of the next.
wchar_t* cutLine(wchar_t* line)
{
    wchar_t* end = line + std::wcscspn(line, L"\r\n");
    if (!*end)
        return end;
    // Looked at before the split, which overwrites the CR.
    const bool isPair = end[0] == L'\r' && end[1] == L'\n';
    return strSplitAt(end) + (isPair ? 1 : 0);
}

} // namespace

LineListFileClass::LineListFileClass(const wchar_t* name, FileSource where, EmptyLines emptyLines)
{
    PathBuffer path;
    pathMakeFileName(nullptr, name, L"LST", path);
    shielded([&] {
        if (const auto bytes = readWholeFile(path, where)) {
            std::wstring text = decode(*bytes);
            // Every line break gives way to one terminator, so the lines need no more room than the text.
            if (m_Lines.strListReserve(static_cast<int>(text.size())))
                split(text.data(), emptyLines);
        }
    });
    // A file of nothing but empty lines counts none, so its entries are dropped too.
    if (m_Count > 0)
        First();
    else
        Clear();
}

void LineListFileClass::Clear()
{
    m_Lines.strListFree();
    m_Count = 0;
}

void LineListFileClass::split(wchar_t* text, EmptyLines emptyLines)
{
    for (int number = 1; *text; ++number) {
        const wchar_t* line = text;
        text = cutLine(text);
        // An empty line counts only once a non-empty one follows: with `Keep`, the lines "a", "",
        // "b", "" give four entries and a count of 3.
        if (*line)
            m_Count = number;
        else if (emptyLines == EmptyLines::EndTheList)
            return;
        m_Lines.strListAppend(line);
    }
}
