/*
 * Fills list controls from the roster and the portrait folder, and turns a selected row back into
 * a pilot. Filling and selecting both derive the row order from listedSections, so a roster that
 * changes between the two needs a refill, or a row would mean another pilot. Each borrowed roster
 * is held only for its scope, and a new current pilot is saved at once. Portraits are listed by
 * base name, and the file behind a name is looked up again when it is shown.
 */
#include "plugins/campaign/pilots/pilot_list.h"

#include "core/files/file_functions.h"
#include "core/services/binding.h"
#include "engine/menu_system.h"
#include "plugins/campaign/lists/rows.h"
#include "plugins/campaign/pilots/pilot_folder.h"
#include "plugins/campaign/pilots/pilots.h"
#include "plugins/campaign/pilots/roster.h"

namespace {

constexpr int kNewPilotRow = 0;
constexpr int kFirstPilotRow = 1;
constexpr int kNewPilotTextNumber = 32;

/// In order of preference. Catalogs are listed for the first alone.
constexpr const wchar_t* kPortraitExtensions[] = {L"BMP", L"JPG"};

/// The section number of each row from `kFirstPilotRow` on. The control cannot be asked for a row's data.
std::vector<int> listedSections(iniFileClass& roster)
{
    std::vector<int> numbers;
    // With sections 1 to 3 and no display name in section 2, this gives {1, 3}: row 1 is section 1
    // and row 2 is section 3.
    for (int number = 1, count = mnuCountPilots(roster); number <= count; ++number) {
        if (!mnuGetSectionDisplayName(roster, number).empty())
            numbers.push_back(number);
    }
    return numbers;
}

bool isRosterEmpty()
{
    // The borrow ends on return, before mnuCreateDefaultPilot takes its own. A roster that cannot
    // be had counts as not empty, so no pilot is created for it.
    const BorrowedRoster roster;
    return roster && mnuCountPilots(*roster) == 0;
}

void addCatalogPortraits(mnuIListControlClass& control, const wchar_t* folder)
{
    const wchar_t* folderName = pathFindFileName(folder);
    const wchar_t* extension = kPortraitExtensions[0];
    const int count = g_Binding.files ? g_Binding.files->fmgCountCatalogFiles(folderName, extension) : 0;
    if (count <= 0)
        return;
    strListBuffer names{pathRoomForNames(count)};
    g_Binding.files->fmgListCatalogFiles(&names, folderName, extension, true);
    for (const wchar_t* name : names)
        control.mnuAddText(name);
}

void addDiskPortraits(mnuIListControlClass& control, const wchar_t* folder, const wchar_t* extension)
{
    PathBuffer mask;
    pathMakeFileName(folder, L"*", extension, mask);
    strListBuffer names{pathRoomForNames(pathCountFiles(mask))};
    pathListFiles(names, mask, true);
    for (const wchar_t* name : names) {
        // Skips a name that a catalog or an earlier extension has already given, as when one
        // portrait exists both as BMP and as JPG.
        if (control.mnuFindText(name, 0) == kNoRow)
            control.mnuAddText(name);
    }
}

} // namespace

void mnuFillPilotList(mnuIListControlClass& control)
{
    control.mnuClear();
    const auto texts = intAcquire<txtITextManagerClass>();
    // The row is added even without its text, because the pilots are counted from row 1.
    control.mnuAddTextWithData(texts ? texts->txtGetStringByNumber(kMenuTextTable, kNewPilotTextNumber) : L"", 0);

    if (isRosterEmpty())
        mnuCreateDefaultPilot();
    const BorrowedRoster roster;
    if (!roster)
        return;

    // Pilots may share a name, so the current one's row is not looked up by its text.
    const int current = mnuFindCurrentPilot(*roster).number;
    int currentRow = kNoRow;
    for (int row = kFirstPilotRow; const int number : listedSections(*roster)) {
        control.mnuAddTextWithData(mnuGetSectionDisplayName(*roster, number), number);
        if (number == current)
            currentRow = row;
        ++row;
    }
    // This is still kNoRow when the current pilot has no display name and so no row.
    control.mnuSelectRow(currentRow);
}

void mnuOnPilotListSelect(mnuIListControlClass& control)
{
    const int row = control.mnuGetSelectedRow();
    if (row == kNewPilotRow) {
        if (const auto menu = intAcquire<mnuIMenuSystemClass>()) {
            menu->mnuOpenPopup(L"NewPilotPopup");
            menu->mnuRequestTransition(MenuTransition::Back, kReopenScreen, MenuFade::Normal);
        }
    } else if (const BorrowedRoster roster{}) {
        const std::vector<int> numbers = listedSections(*roster);
        // With sections {1, 3}, row 2 is index 1 and so section 3, while row 3 is past the end and
        // leaves no pilot current.
        const bool isPilot = row >= kFirstPilotRow && row - kFirstPilotRow < std::ssize(numbers);
        mnuSetCurrentPilotId(*roster,
                             isPilot ? mnuGetSectionPilotId(*roster, numbers[row - kFirstPilotRow]) : kNoPilot);
        roster->iniWrite();
    }
}

void mnuListPilotPortraits(mnuIListControlClass& control, const wchar_t* firstRowText)
{
    control.mnuClear();
    control.mnuAddText(firstRowText);
    const PathBuffer folder = mnuGetPilotFolder();
    addCatalogPortraits(control, folder);
    for (const wchar_t* extension : kPortraitExtensions)
        addDiskPortraits(control, folder, extension);
    control.mnuSetListOption(ListOption::PictureNames);
}

void mnuShowPilotPortrait(mnuIListControlClass& picture, mnuIListControlClass& names, const wchar_t* fallback)
{
    const PathBuffer folder = mnuGetPilotFolder();
    const MenuText name = mnuGetSelectedText(names);
    for (const wchar_t* extension : kPortraitExtensions) {
        PathBuffer path;
        pathMakeFileName(folder, name, extension, path);
        if (pathFileExists(path)) {
            picture.mnuAddText(path);
            return;
        }
    }
    picture.mnuAddText(fallback);
}
