#pragma once

class ctlIControlMapClass
{
public:
    static constexpr const wchar_t* kCode = L"CTL";

    /// The folder of the player's control files.
    virtual void ctlSetDirectory(const wchar_t* folder) = 0;

protected:
    ~ctlIControlMapClass() = default;
};
