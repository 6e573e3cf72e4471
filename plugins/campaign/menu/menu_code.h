#pragma once

#include "engine/menu_code.h"
#include "engine/menu_system.h"
#include "plugins/campaign/menu/corner_texts.h"

/// The base of a screen's code. As it is, it leads back from the back button and on from every other.
class MenuCodeClass : public mnuIMenuCodeClass
{
public:
    void mnuUpdate() override {}
    void mnuDraw(void*) override {}
    void mnuOnControlChanged(int) override {}
    int mnuOnInput(const mnuInputEvent* event) override;
    /// The plug-in keeps its screen, which its exit function ends.
    void* mnuDeleteThis(unsigned) override { return this; }
    void mnuInit() override;
    void mnuExit() override;

protected:
    /// The id of the button that the event presses, or `kNoControl`. Escape stands for the back button.
    int mnuGetEventButton(const mnuInputEvent& event);
    /// Requests the transition that a button leads to when it has no meaning of its own, and returns the result.
    int mnuFollowButton(int buttonId);

    // Empty while the screen is closed, and when they could not be got.
    InterfaceRef<mnuIMenuSystemClass> m_Menu;
    std::unique_ptr<mnuCornerTextsClass> m_CornerTexts;
};
