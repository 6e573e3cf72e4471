// A menu screen plug-in: the edit field shows the row chosen in the list, and a click on a button leads on.

#include "core/services/binding.h"
#include "engine/menu_code.h"
#include "engine/menu_system.h"

#include <optional>

namespace {

constexpr int kList = 2;
constexpr int kEdit = 3;

class SampleScreen final : public mnuIMenuCodeClass
{
public:
    void mnuInit() override
    {
        for (const wchar_t* row : {L"Alpha", L"Bravo"})
            mnuQueryControl<mnuIListControlClass>(*m_Menu, kList)->mnuAddText(row);
    }

    void mnuOnControlChanged(int) override
    {
        FixedText<16> text;
        mnuQueryControl<mnuIListControlClass>(*m_Menu, kList)->mnuGetSelectedText(text.data(), text.capacity());
        mnuQueryControl<mnuIEditControlClass>(*m_Menu, kEdit)->mnuSetText(text);
    }

    int mnuOnInput(const mnuInputEvent* event) override
    {
        const bool pressed = event->flags & kInputPressedMask;
        if (event->kind == InputEventKind::Key)
            return pressed && m_Menu->mnuRequestTransition(MenuTransition::Back, kBackButtonId, MenuFade::Normal);
        const int id = m_Menu->mnuGetControlUnderPointer();
        mnuIControlClass* button = nullptr;
        return !pressed && m_Menu->mnuGetControl(id, ControlKind::Button, &button) &&
               m_Menu->mnuRequestTransition(MenuTransition::Forward, id, MenuFade::Normal);
    }

    void mnuUpdate() override {}
    void mnuDraw(void*) override {}
    void* mnuDeleteThis(unsigned) override { return this; }
    void mnuExit() override {}

private:
    InterfaceRef<mnuIMenuSystemClass> m_Menu = intAcquire<mnuIMenuSystemClass>();
};

std::optional<SampleScreen> g_Screen;

} // namespace

MODULE_EXPORT void InitMenuCode(intIInterfaceManagerClass* interfaces, mnuIMenuCodeClass** screen)
{
    appBindModule(L"SAMPLE", interfaces);
    *screen = &g_Screen.emplace();
    g_Screen->mnuInit();
}

MODULE_EXPORT int ExitMenuCode()
{
    g_Screen.reset();
    return appUnbindModule(L"SAMPLE");
}
