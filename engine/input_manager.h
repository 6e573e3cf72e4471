#pragma once

class inpIInputManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"INP";

    /// Called on the main thread whenever the game window gains (1) or loses (0) activation.
    virtual void inpSetActive(int active) = 0;

protected:
    ~inpIInputManagerClass() = default;
};
