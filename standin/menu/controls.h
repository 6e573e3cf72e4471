/*
 * Models the controls of a menu screen as plain data behind the engine's control interfaces.
 * `ControlState` carries what the kinds share, `Control` joins it to one interface, and `Button`,
 * `Edit` and `List` add their own contents. Calls through the interfaces change the fields and
 * notify nobody.
 */
#pragma once

#include "engine/menu_controls.h"
#include "standin/names.h"

#include <optional>

namespace standin {

/// What every kind of control has.
struct ControlState
{
    bool visible = true;
    bool enabled = true;
    std::wstring caption;

    // The interface calls work on hidden and disabled controls too; this is tested by `MenuSystem`
    // before it lets the player act on one.
    bool isUsable() const { return visible && enabled; }
    void setCaption(const wchar_t* text);
};

template <typename Interface>
struct Control : Interface, ControlState
{
    void mnuShow(int on) override { visible = on; }
    void mnuEnable(int on) override { enabled = on; }
    void mnuSetCaption(const wchar_t* text) override { setCaption(text); }
    mnuIControlClass* mnuGetChild(int) override { return nullptr; }
};

struct Button final : Control<mnuIControlClass>
{
    // `mnuGetControl` compares this with the kind it is asked for.
    static constexpr ControlKind kKind = ControlKind::Button;
};

struct Edit final : Control<mnuIEditControlClass>
{
    std::wstring text;

    void mnuSetText(const wchar_t* newText) override;
    void mnuGetText(wchar_t* out, int size) override { copyOut(text, out, size); }
};

/// Texts are found without case. Selecting a row that does not exist selects none.
struct List final : Control<mnuIListControlClass>
{
    std::vector<std::wstring> rows;
    std::vector<int> rowData; ///< 0 for a row that was added without
    int selectedRow = kNoRow;
    // Has no value until `mnuSetListOption` is called, so a list that was never given an option
    // can be told apart.
    std::optional<ListOption> option;
    // Lives inside the list, so a pointer from `mnuGetChild` ends when the list is destroyed or
    // replaced.
    Control<mnuIControlClass> captionChild;

    /// Empty when no row is selected.
    std::wstring_view selectedText() const;

    mnuIControlClass* mnuGetChild(int id) override { return id == kCaptionChildId ? &captionChild : nullptr; }
    void mnuClear() override;
    void mnuAddText(const wchar_t* text) override { mnuAddTextWithData(text, 0); }
    void mnuAddTextWithData(const wchar_t* text, int data) override;
    int mnuGetRowCount() override { return static_cast<int>(rows.size()); }
    int mnuFindText(const wchar_t* text, int firstRow, int matchPrefix) override;
    // Tested against the rows present now: with 3 rows, 2 is selected, while 3 or -1 gives
    // `kNoRow`.
    void mnuSelectRow(int row) override { selectedRow = itemAt(rows, row) ? row : kNoRow; }
    int mnuGetSelectedRow() override { return selectedRow; }
    void mnuGetSelectedText(wchar_t* out, int size) override { copyOut(selectedText(), out, size); }
    void mnuSetListOption(ListOption newOption) override { option = newOption; }
};

} // namespace standin
