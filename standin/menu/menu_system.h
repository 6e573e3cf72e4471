#pragma once

#include "engine/menu_code.h"
#include "engine/menu_system.h"
#include "standin/menu/controls.h"

#include <deque>
#include <variant>

namespace standin {

struct MenuScreen
{
    std::map<int, std::variant<Button, Edit, List>> controls;
    /// Hears of what the player does; may be null.
    mnuIMenuCodeClass* code = nullptr;

    /// `add<List>(2)`.
    template <typename Kind>
    Kind& add(int id)
    {
        return controls[id].emplace<Kind>();
    }

    // These throw when the screen has no such control.
    Button& button(int id) { return std::get<Button>(controls.at(id)); }
    Edit& edit(int id) { return std::get<Edit>(controls.at(id)); }
    List& list(int id) { return std::get<List>(controls.at(id)); }
};

struct Transition
{
    MenuTransition kind;
    int buttonId;
    MenuFade fade;

    bool operator==(const Transition&) const = default;
};

/// What the player does in a text-entry popup.
struct PopupAnswer
{
    bool accepted;
    std::optional<std::wstring> typed;

    static PopupAnswer cancel() { return {false, {}}; }
    static PopupAnswer acceptProposal() { return {true, {}}; }
    static PopupAnswer type(const std::wstring& text) { return {true, text}; }
};

/// A popup that was opened. One opened by name has that as its title, and nothing else.
struct Popup
{
    std::wstring title;
    std::wstring proposal{};
    std::wstring information{};
};

/// Its run ends at once; a derived class brings the loop. Transitions are recorded, not made.
class MenuSystem : public mnuIMenuSystemClass
{
public:
    using Interface = mnuIMenuSystemClass;

    VersionCheck versionCheck = VersionCheck::Accepted;
    PhaseResult result = PhaseResult::Quit;
    int screenWidth = 1280;
    int screenHeight = 960;

    MenuScreen screen;
    int controlUnderPointer = kNoControl;
    std::vector<Transition> transitions;
    /// Each text-entry popup takes the first; with none left it is cancelled.
    std::deque<PopupAnswer> popupAnswers;
    std::vector<Popup> popups;

    // The player's actions. They answer false, and do nothing, when the control is hidden or disabled or lacks the row.
    bool chooseRow(int listId, int row);
    /// The row with exactly this text.
    bool choose(int listId, std::wstring_view text);
    /// Replaces the whole text.
    bool type(int editId, std::wstring_view text);

    // These send a press and a release, and answer the first nonzero result of the screen's `mnuOnInput`, else 0.
    int click(int controlId);
    int pressEscape();

    void mnuSetScreenshotDirectory(const wchar_t* folder) override;
    VersionCheck mnuCheckVersion(const wchar_t* buildStamp) override;
    void mnuSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) override;
    PhaseResult mnuRun(const wchar_t* configurationPath, const wchar_t* startupScreen, int options) override;
    void mnuGetScreenSize(int* width, int* height) override;
    int mnuGetControl(int id, ControlKind kind, mnuIControlClass** control) override;
    int mnuGetControlUnderPointer() override { return controlUnderPointer; }
    int mnuRequestTransition(MenuTransition transition, int buttonId, MenuFade fade) override;
    int mnuOpenPopup(const wchar_t* name) override;
    int mnuTextEntryPopup(const wchar_t* title, const wchar_t* proposal, wchar_t* answer, int size,
                          const wchar_t* information) override;

private:
    void reportChange(int controlId);
    int pressAndRelease(InputEventKind kind, int code);
};

} // namespace standin
