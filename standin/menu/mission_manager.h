#pragma once

#include "core/ini/ini_file.h"
#include "engine/mission_manager.h"

namespace standin {

/// The roster is read from its file whenever nobody has it, so a change that was not saved is lost.
class MissionManager : public mmgIMissionManagerClass
{
public:
    using Interface = mmgIMissionManagerClass;

    PathBuffer pilotDataFolder;
    /// While this is empty there is no roster.
    PathBuffer pilotListFile;
    /// How often the roster is lent out now.
    int rosterLoans = 0;

    void mmgSetFlightDirectories(const wchar_t* installFolder, const wchar_t* modsFolder) override;
    void mmgSetMissionsDirectory(const wchar_t* folder) override;
    void mmgSetCampaignsDirectory(const wchar_t* folder) override;
    void mmgSetPilotDataDirectory(const wchar_t* folder) override;
    void mmgSetUserDirectory(const wchar_t* folder) override;
    void mmgSetNetworkLayer(const wchar_t* libraryName) override;
    int mmgInitialize(const wchar_t* missionControlListPath) override;
    void mmgSetPilotListFile(const wchar_t* path) override;
    void mmgShutdown() override;
    void mmgGetPilotDataDirectory(wchar_t* folder, int size) override;
    iniFileClass* mmgGetPilotList() override;
    void mmgReleasePilotList(iniFileClass** roster) override;

private:
    std::unique_ptr<iniFileClass> m_Roster;
};

} // namespace standin
