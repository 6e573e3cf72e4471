/*
 * Stores captions, texts and rows for the menu controls; `rows` and `rowData` are filled and
 * cleared together, so one index serves both.
 */
#include "standin/menu/controls.h"

#include "core/platform/shielded.h"

namespace standin {

void ControlState::setCaption(const wchar_t* text)
{
    shielded([&] { caption = strView(text); });
}

void Edit::mnuSetText(const wchar_t* newText)
{
    shielded([&] { text = strView(newText); });
}

std::wstring_view List::selectedText() const
{
    const std::wstring* row = itemAt(rows, selectedRow);
    return row ? *row : std::wstring_view{};
}

void List::mnuClear()
{
    rows.clear();
    rowData.clear();
    selectedRow = kNoRow;
}

void List::mnuAddTextWithData(const wchar_t* text, int data)
{
    shielded([&] {
        rows.emplace_back(strView(text));
        rowData.push_back(data);
    });
}

int List::mnuFindText(const wchar_t* text, int firstRow, int matchPrefix)
{
    const int length = static_cast<int>(strView(text).size());
    // A negative start searches from row 0, and one past the last row finds nothing.
    for (int row = std::max(firstRow, 0); row < mnuGetRowCount(); ++row) {
        // A prefix match compares only as many characters as `text` has, so "sker" finds "Skerry".
        if (matchPrefix ? strCompareN(rows[row].c_str(), text, length, Case::Ignore) : isSameName(rows[row], text))
            return row;
    }
    return kNoRow;
}

} // namespace standin
