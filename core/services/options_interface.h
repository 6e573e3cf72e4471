#pragma once

class iniFileClass;

/// Shares the player's options file among all modules; main thread only. Hold the file with an `OptionsFile`.
class optIOptionsClass
{
public:
    static constexpr const wchar_t* kCode = L"OPT";

    /// Replaces the file object, which nobody may still be using, by one read from `path`. The result is not counted as
    /// held, and is null when memory is short.
    virtual iniFileClass* optOpenFile(const wchar_t* path) = 0;
    /// Drops the unsaved changes.
    virtual void optReloadFile() = 0;
    /// 0, and `*file` left alone, when no file is open.
    virtual int optGetFile(iniFileClass** file) = 0;
    /// Clears `*file` and returns the number of holders left.
    virtual int optReleaseFile(iniFileClass** file) = 0;
    /// Gives the file back like `optReleaseFile`, and saves it; 1 when it was saved. After the last holder's save the
    /// file is read back into a new object.
    virtual int optSaveFile(iniFileClass** file) = 0;
    /// While read-only, getters do not add their defaults to the file. Returns the old setting.
    virtual int optSetReadOnly(int readOnly) = 0;

protected:
    ~optIOptionsClass() = default;
};
