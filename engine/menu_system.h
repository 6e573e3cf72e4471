#pragma once

#include "engine/menu_controls.h"
#include "engine/phase.h"

#include <cstdint>

/// Control ids count from 1.
inline constexpr int kNoControl = 0;

/// The button that leads back, on every screen that has one.
inline constexpr int kBackButtonId = 1;

/// In place of a button id with `MenuTransition::Back`: open the current screen anew.
inline constexpr int kReopenScreen = -1;

enum class MenuTransition : int32_t
{
    Back = 2,
    Forward = 3, ///< to the screen that the button is linked to
    Options = 4, ///< to the options screen; takes `kNoControl`
    Refresh = 6, ///< the screen stays and shows its changed choices; takes `kNoControl`
};

enum class MenuFade : int32_t
{
    Immediate = 0,
    Normal = 10
};

/// Runs the menu phase. Controls are those of the current screen.
class mnuIMenuSystemClass
{
public:
    static constexpr const wchar_t* kCode = L"MNU";

    virtual void mnuSetScreenshotDirectory(const wchar_t* folder) = 0;

    /// The menu is run only when the engine accepts the stamp.
    virtual VersionCheck mnuCheckVersion(const wchar_t* buildStamp) = 0;
    virtual void mnuSetDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) = 0;

    /// Shows the menus until the player starts a flight or quits, calling the application shell's pump all the while.
    virtual PhaseResult mnuRun(const wchar_t* configurationPath, const wchar_t* startupScreen, int options = 0) = 0;

    /// Pixels.
    virtual void mnuGetScreenSize(int* width, int* height) = 0;

    /// 1 and the control, whose class is the one of that kind; 0 when the screen has none of that id and kind.
    virtual int mnuGetControl(int id, ControlKind kind, mnuIControlClass** control) = 0;

    /// A control id, or `kNoControl`.
    virtual int mnuGetControlUnderPointer() = 0;

    /// The change is made after the screen's code has returned. Nonzero when it was accepted.
    virtual int mnuRequestTransition(MenuTransition transition, int buttonId, MenuFade fade) = 0;

    /// Runs the popup screen of that name until the player closes it.
    virtual int mnuOpenPopup(const wchar_t* name) = 0;

    /// Asks the player for a text: 1 with `answer` written, 0 when cancelled. `size` counts characters with the
    /// terminator.
    virtual int mnuTextEntryPopup(const wchar_t* title, const wchar_t* proposal, wchar_t* answer, int size,
                                  const wchar_t* information) = 0;

protected:
    ~mnuIMenuSystemClass() = default;
};

/// The list or edit control with that id, or null.
template <typename Control>
Control* mnuQueryControl(mnuIMenuSystemClass& menu, int id)
{
    mnuIControlClass* found = nullptr;
    return menu.mnuGetControl(id, Control::kKind, &found) ? static_cast<Control*>(found) : nullptr;
}
