/*
 * Journals the set-up calls and lends out the pilot roster. Of the paths it is given it keeps the
 * pilot data folder, to hand back on request, and the roster's file. The first loan reads that
 * file, further loans share the object, and the last release drops it, so each loan needs one
 * release.
 */
#include "standin/menu/mission_manager.h"

#include "standin/journal.h"
#include "standin/names.h"

namespace standin {

void MissionManager::mmgSetFlightDirectories(const wchar_t* installFolder, const wchar_t* modsFolder)
{
    journal(L"mmgSetFlightDirectories %s|%s", installFolder, modsFolder);
}

void MissionManager::mmgSetMissionsDirectory(const wchar_t* folder)
{
    journal(L"mmgSetMissionsDirectory %s", folder);
}

void MissionManager::mmgSetCampaignsDirectory(const wchar_t* folder)
{
    journal(L"mmgSetCampaignsDirectory %s", folder);
}

void MissionManager::mmgSetPilotDataDirectory(const wchar_t* folder)
{
    journal(L"mmgSetPilotDataDirectory %s", folder);
    pilotDataFolder = folder;
}

void MissionManager::mmgSetUserDirectory(const wchar_t* folder)
{
    journal(L"mmgSetUserDirectory %s", folder);
}

void MissionManager::mmgSetNetworkLayer(const wchar_t* libraryName)
{
    journal(L"mmgSetNetworkLayer %s", libraryName);
}

int MissionManager::mmgInitialize(const wchar_t* missionControlListPath)
{
    journal(L"mmgInitialize %s", missionControlListPath);
    return 1;
}

void MissionManager::mmgSetPilotListFile(const wchar_t* path)
{
    journal(L"mmgSetPilotListFile %s", path);
    pilotListFile = path;
}

void MissionManager::mmgShutdown()
{
    journal(L"mmgShutdown");
}

void MissionManager::mmgGetPilotDataDirectory(wchar_t* folder, int size)
{
    copyOut(pilotDataFolder.view(), folder, size);
}

iniFileClass* MissionManager::mmgGetPilotList()
{
    // While a roster is held, a changed `pilotListFile` has no effect; the new path is read once
    // all loans are back.
    if (!m_Roster && !pilotListFile.empty())
        shielded([&] { m_Roster = std::make_unique<iniFileClass>(pilotListFile); });
    if (m_Roster)
        ++rosterLoans;
    return m_Roster.get();
}

void MissionManager::mmgReleasePilotList(iniFileClass** roster)
{
    // A null pointer stops before the count falls, and clearing the caller's pointer makes a
    // second release through it harmless. With 2 loans, the first release leaves 1 and the second
    // frees the roster.
    if (std::exchange(*roster, nullptr) && --rosterLoans == 0)
        m_Roster.reset();
}

} // namespace standin
