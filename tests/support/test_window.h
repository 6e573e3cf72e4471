/*
 * Gives tests a real window, and a way to ask whether the cursor is shown.
 */
#pragma once

#include "core/platform/unique_handle.h"

/// A real, visible window with default message handling.
class TestWindow
{
public:
    TestWindow()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = L"TestWindow";
        // For a second object this fails, and the class registered first serves again.
        RegisterClassW(&windowClass);
        m_Window.reset(CreateWindowW(windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 10, 20, 300, 200, nullptr,
                                     nullptr, nullptr, nullptr));
    }

    operator HWND() const { return m_Window.get(); }

private:
    UniqueResource<HWND, DestroyWindow> m_Window;
};

inline bool cursorIsShown()
{
    // ShowCursor reports its counter only by changing it, hence down and up.
    ShowCursor(FALSE);
    return ShowCursor(TRUE) >= 0;
}
