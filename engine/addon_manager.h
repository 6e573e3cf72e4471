#pragma once

/// The first module loaded and the last one freed.
class addIAddonManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"ADD";

    /// Nonzero when the add-ons bring the module data; else the game program opens and closes that catalog itself.
    /// Asked before `addInitialize` and after `addShutdown`, and must answer the same both times.
    virtual int addHasModuleData() = 0;
    virtual int addInitialize() = 0;
    virtual void addShutdown() = 0;

protected:
    ~addIAddonManagerClass() = default;
};
