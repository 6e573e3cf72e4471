/*
 * Plays both the engine's menu system and the player in front of it. Engine calls are answered
 * from this object's fields, and transitions and popups are recorded. The player's actions change
 * a control first and tell the screen's code afterwards, so its handler already reads the new
 * state.
 */
#include "standin/menu/menu_system.h"

#include "standin/journal.h"

namespace standin {

bool MenuSystem::chooseRow(int listId, int row)
{
    List& list = screen.list(listId);
    if (!list.isUsable() || !itemAt(list.rows, row))
        return false;
    list.selectedRow = row;
    // Choosing the row that is already selected is reported as well.
    reportChange(listId);
    return true;
}

bool MenuSystem::choose(int listId, std::wstring_view text)
{
    const std::vector<std::wstring>& rows = screen.list(listId).rows;
    // A text that is not found gives the index past the end, which `chooseRow` turns down: 3 in a
    // list of 3 rows.
    return chooseRow(listId, static_cast<int>(std::ranges::find(rows, text) - rows.begin()));
}

bool MenuSystem::type(int editId, std::wstring_view text)
{
    Edit& edit = screen.edit(editId);
    if (!edit.isUsable())
        return false;
    edit.text = text;
    reportChange(editId);
    return true;
}

int MenuSystem::click(int controlId)
{
    const auto isUsable = [](const ControlState& control) { return control.isUsable(); };
    // A click on a hidden or disabled control is still sent, but with nothing under the pointer.
    // An id the screen lacks throws.
    controlUnderPointer = std::visit(isUsable, screen.controls.at(controlId)) ? controlId : kNoControl;
    return pressAndRelease(InputEventKind::PointerButton, kPrimaryButtonCode);
}

int MenuSystem::pressEscape()
{
    return pressAndRelease(InputEventKind::Key, kEscapeKeyCode);
}

void MenuSystem::reportChange(int controlId)
{
    if (screen.code)
        screen.code->mnuOnControlChanged(controlId);
}

int MenuSystem::pressAndRelease(InputEventKind kind, int code)
{
    if (!screen.code)
        return 0;
    const mnuInputEvent press{.kind = kind, .reserved4 = {}, .code = code, .flags = 1};
    const mnuInputEvent release{.kind = kind, .reserved4 = {}, .code = code, .flags = 0};
    const int onPress = screen.code->mnuOnInput(&press);
    // Sent even when the press was answered. `screen.code` is read again here, so it must still be
    // set after the press.
    const int onRelease = screen.code->mnuOnInput(&release);
    // Results 3 and 5 give 3, and 0 and 5 give 5.
    return onPress ? onPress : onRelease;
}

void MenuSystem::mnuSetScreenshotDirectory(const wchar_t* folder)
{
    journal(L"mnuSetScreenshotDirectory %s", folder);
}

VersionCheck MenuSystem::mnuCheckVersion(const wchar_t* buildStamp)
{
    journal(L"mnuCheckVersion %s", buildStamp);
    return versionCheck;
}

void MenuSystem::mnuSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder)
{
    journal(L"mnuSetDirectories %s|%s", installFolder, modsFolder);
}

PhaseResult MenuSystem::mnuRun(const wchar_t* configurationPath, const wchar_t* startupScreen, int)
{
    journal(L"mnuRun %s|%s", configurationPath, startupScreen);
    return result;
}

void MenuSystem::mnuGetScreenSize(int* width, int* height)
{
    *width = screenWidth;
    *height = screenHeight;
}

int MenuSystem::mnuGetControl(int id, ControlKind kind, mnuIControlClass** control)
{
    // The caller gets a base pointer, so a control of another kind is withheld as if it did not
    // exist.
    const auto ifOfKind = [&](auto& held) -> mnuIControlClass* { return held.kKind == kind ? &held : nullptr; };
    const auto found = screen.controls.find(id);
    *control = found == screen.controls.end() ? nullptr : std::visit(ifOfKind, found->second);
    return *control != nullptr;
}

int MenuSystem::mnuRequestTransition(MenuTransition transition, int buttonId, MenuFade fade)
{
    shielded([&] { transitions.push_back({transition, buttonId, fade}); });
    return 1;
}

int MenuSystem::mnuOpenPopup(const wchar_t* name)
{
    shielded([&] { popups.push_back({name}); });
    return 1;
}

int MenuSystem::mnuTextEntryPopup(const wchar_t* title, const wchar_t* proposal, wchar_t* answer, int size,
                                  const wchar_t* information)
{
    return shielded(false, [&] {
        // Recorded before an answer is looked for, so cancelled popups are listed too.
        popups.push_back({title, proposal, information});
        if (popupAnswers.empty())
            return false;
        // Taken off the queue whether it accepts or cancels, so each answer serves one popup.
        const PopupAnswer next = std::move(popupAnswers.front());
        popupAnswers.pop_front();
        // Cancelling leaves the caller's buffer untouched, and accepting with nothing typed copies
        // the proposal into it.
        if (next.accepted)
            copyOut(next.typed.value_or(proposal), answer, size);
        return next.accepted;
    });
}

} // namespace standin
