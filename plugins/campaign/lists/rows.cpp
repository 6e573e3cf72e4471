/*
 * Keeps list controls and their id lists parallel, and sorts names before they reach a control.
 * Fillers collect rows through the insert functions and pass them on with mnuAddRows, or add them
 * directly with mnuAddRow. The selection functions rely on the result: position n in the ids
 * belongs to row n of the control.
 */
#include "plugins/campaign/lists/rows.h"

#include "core/services/interface_ref.h"
#include "engine/text_manager.h"

#include <algorithm>
#include <optional>

namespace {

constexpr wchar_t kDigits[] = L"0123456789";

/// The first run of digits in a name. It stays a text, because it may be too long for any integer.
struct Number
{
    size_t position;
    std::wstring_view digits; ///< without leading zeros

    bool isLessThan(const Number& other) const
    {
        // With leading zeros gone, the longer run is the larger number, and runs of equal length
        // compare digit by digit. So 9 comes before 10, because 1 digit is fewer than 2.
        return std::pair{digits.size(), digits} < std::pair{other.digits.size(), other.digits};
    }
};

std::optional<Number> firstNumberIn(std::wstring_view name)
{
    const size_t position = name.find_first_of(kDigits);
    if (position == name.npos)
        return std::nullopt;
    std::wstring_view digits = name.substr(position);
    // When the digits reach the end of the name, the search gives npos and substr keeps them all.
    digits = digits.substr(0, digits.find_first_not_of(kDigits));
    // For 000 no other digit is found, and the minimum limits the removal to all 3. Zero thus
    // becomes an empty text, which sorts before every other number.
    digits.remove_prefix(std::min(digits.find_first_not_of(L'0'), digits.size()));
    return Number{position, digits};
}

bool isLessByCodeUnits(const wchar_t* name, const wchar_t* other)
{
    return strView(name) < strView(other);
}

bool isLessNaturally(const wchar_t* name, const wchar_t* other)
{
    const auto number = firstNumberIn(name);
    const auto otherNumber = firstNumberIn(other);
    // The numbers decide only when they start at the same position, differ in value and follow the
    // same text apart from case. T-9 goes before T-10 this way; A-07 and A-7 have equal values and
    // are left to their code units, where 0 comes before 7.
    const bool numbersDecide = number && otherNumber && number->position == otherNumber->position &&
                               number->digits != otherNumber->digits &&
                               strCompareN(name, other, static_cast<int>(number->position), Case::Ignore);
    return numbersDecide ? number->isLessThan(*otherNumber) : isLessByCodeUnits(name, other);
}

// The natural order is not transitive, which rules out the standard sorts and binary searches.
void insertRow(SortedRows& rows, const wchar_t* name, int id, bool (*isLess)(const wchar_t*, const wchar_t*))
{
    if (name) {
        // Stops at the first row that the new name precedes; if there is none, the name goes to
        // the end.
        const auto next = std::ranges::find_if(rows, [&](const Row& row) { return isLess(name, row.name.c_str()); });
        rows.insert(next, {name, id});
    }
}

MenuText noneText()
{
    MenuText text;
    // Without a text manager the text stays empty, but callers still add the row.
    if (const auto texts = intAcquire<txtITextManagerClass>())
        texts->txtCopyString(kMenuTextTable, L"TXT_MENU_NONE_TEXT", text.data(), text.capacity());
    return text;
}

} // namespace

void mnuInsertNaturalSorted(SortedRows& rows, const wchar_t* name, int id)
{
    insertRow(rows, name, id, isLessNaturally);
}

void mnuInsertByCodeUnits(SortedRows& rows, const wchar_t* name, int id)
{
    insertRow(rows, name, id, isLessByCodeUnits);
}

void mnuInsertSorted(SortedRows& rows, const wchar_t* name, int id)
{
    // The match is exact and includes case, and the row inserted earlier keeps its id.
    if (std::ranges::find(rows, strView(name), &Row::name) == rows.end())
        mnuInsertByCodeUnits(rows, name, id);
}

void mnuAddRow(mnuIListControlClass& control, RowIds& ids, const wchar_t* text, int id)
{
    // A row without its id would give every later row the id of its neighbour.
    if (ids.lstAppend(id))
        control.mnuAddText(text ? text : L"");
}

void mnuAddRows(mnuIListControlClass& control, RowIds& ids, const SortedRows& rows)
{
    for (const Row& row : rows)
        mnuAddRow(control, ids, row.name.c_str(), row.id);
}

void mnuSetNoneText(mnuIListControlClass& control)
{
    // Adds no id, so it suits only controls that are used without an id list.
    control.mnuAddText(noneText());
}

void mnuAddNoneRow(mnuIListControlClass& control, RowIds& ids)
{
    mnuAddRow(control, ids, noneText(), kNoneRowId);
}

int mnuSelectById(mnuIListControlClass& control, RowIds& ids, int id)
{
    if (ids.lstGetCount() == 0)
        return kNoRowId;
    // A successful find leaves the cursor on the id, and a failed one is sent to the first. With
    // ids 5 and 8, asking for 7 selects row 0 and returns 5, so callers must use the returned id.
    if (!ids.lstFindByValue(id))
        ids.lstSeekIndex(0);
    control.mnuSelectRow(ids.lstGetCursorIndex());
    return ids.lstGetCurrent();
}

int mnuGetSelectedId(mnuIListControlClass& control, RowIds& ids)
{
    const int row = control.mnuGetSelectedRow();
    // Also catches rows beyond the ids, such as those of a control filled without any.
    if (row < 0 || row >= ids.lstGetCount())
        return kNoRowId;
    ids.lstSeekIndex(row);
    return ids.lstGetCurrent();
}

MenuText mnuGetSelectedText(mnuIListControlClass& control)
{
    MenuText text;
    control.mnuGetSelectedText(text.data(), text.capacity());
    return text;
}
