/*
 * Turns input events into button ids and those into screen transitions. mnuOnInput chains the two
 * steps, mnuGetEventButton and mnuFollowButton, which derived screens can also call separately to
 * handle some buttons themselves. The menu system and the corner texts are held from mnuInit to
 * mnuExit.
 */
#include "plugins/campaign/menu/menu_code.h"

void MenuCodeClass::mnuInit()
{
    m_Menu = intAcquire<mnuIMenuSystemClass>();
    m_CornerTexts = std::make_unique<mnuCornerTextsClass>();
}

void MenuCodeClass::mnuExit()
{
    m_Menu.reset();
    m_CornerTexts.reset();
}

int MenuCodeClass::mnuOnInput(const mnuInputEvent* event)
{
    return mnuFollowButton(mnuGetEventButton(*event));
}

int MenuCodeClass::mnuGetEventButton(const mnuInputEvent& event)
{
    if (!m_Menu)
        return kNoControl;

    const bool pressed = event.flags & kInputPressedMask;
    int id = kNoControl;
    // The pointer acts when its button is released, Escape when it is pressed.
    if (event.kind == InputEventKind::PointerButton && event.code == kPrimaryButtonCode && !pressed)
        id = m_Menu->mnuGetControlUnderPointer();
    else if (event.kind == InputEventKind::Key && event.code == kEscapeKeyCode && pressed)
        id = kBackButtonId;

    mnuIControlClass* button = nullptr;
    // The control under the pointer may be no button, and a screen may have no back button; both
    // give kNoControl.
    return m_Menu->mnuGetControl(id, ControlKind::Button, &button) ? id : kNoControl;
}

int MenuCodeClass::mnuFollowButton(int buttonId)
{
    // Also protects m_Menu: when that is empty, mnuGetEventButton gives kNoControl and the call
    // below is not reached. Other callers with a real id need m_Menu to be set.
    if (buttonId <= kNoControl)
        return buttonId;
    const MenuTransition transition = buttonId == kBackButtonId ? MenuTransition::Back : MenuTransition::Forward;
    return m_Menu->mnuRequestTransition(transition, buttonId, MenuFade::Normal);
}
