#pragma once

#include <cstdint>

class iniFileClass;

enum class OnlineCheck : int32_t
{
    NoAnswer = -1,
    /// The published version is this build's stamp.
    Current = 0,
    Different = 1
};

/// Shares a version file and one integer among all modules, and asks a server whether this build is the published one.
/// Main thread only.
class verIVersionClass
{
public:
    static constexpr const wchar_t* kCode = L"VER";

    /// Names the file for the next time that it is opened while nobody holds it.
    virtual void verSetFileName(const wchar_t* path) = 0;
    /// Null while no file is named. Getters add their defaults to the file.
    virtual iniFileClass* verOpenFile() = 0;
    /// Saves the file; the last holder's release also deletes the object.
    virtual void verReleaseFile() = 0;

    virtual void verSetValue(int value) = 0;
    virtual int verGetValue() = 0;

    /// Drops any earlier check and its result. The web client need not be online yet.
    virtual void verStartOnlineCheck(const wchar_t* host, const wchar_t* path) = 0;
    /// Never waits. Polling drives the check, which asks again after every failure until it has an answer.
    virtual OnlineCheck verPollOnlineCheck() = 0;
    /// The published version; empty until a check has had an answer.
    virtual const wchar_t* verGetOnlineVersion() = 0;

protected:
    ~verIVersionClass() = default;
};
