#pragma once

class iniFileClass;

/// Gets its folders and the network layer's name, then `mmgInitialize`, then the pilot list's path.
class mmgIMissionManagerClass
{
public:
    static constexpr const wchar_t* kCode = L"MMG";

    virtual void mmgSetFlightDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) = 0;
    virtual void mmgSetMissionsDirectory(const wchar_t* folder) = 0;
    virtual void mmgSetCampaignsDirectory(const wchar_t* folder) = 0;
    virtual void mmgSetPilotDataDirectory(const wchar_t* folder) = 0;
    virtual void mmgSetUserDirectory(const wchar_t* folder) = 0;

    /// The library that the mission manager loads for network play; empty for none.
    virtual void mmgSetNetworkLayer(const wchar_t* libraryName) = 0;
    virtual int mmgInitialize(const wchar_t* missionControlListPath) = 0;
    virtual void mmgSetPilotListFile(const wchar_t* path) = 0;
    virtual void mmgShutdown() = 0;

    /// `size` counts characters with the terminator.
    virtual void mmgGetPilotDataDirectory(wchar_t* folder, int size) = 0;

    /// Lends the pilot roster, or answers null. Whoever changes it saves it before `mmgReleasePilotList`.
    virtual iniFileClass* mmgGetPilotList() = 0;

    /// Clears the caller's pointer.
    virtual void mmgReleasePilotList(iniFileClass** roster) = 0;

protected:
    ~mmgIMissionManagerClass() = default;
};
