#pragma once

#include "core/ini/ini_file.h"
#include "core/services/interface_ref.h"
#include "engine/mission_manager.h"

// The roster has a section for each pilot, numbered from 1 without a gap, and knows the current pilot by id. A pilot
// keeps the id for good; the section number changes when an earlier pilot goes.

inline constexpr int kNoPilot = -1;
inline constexpr int kNoPilotSection = -1;

inline constexpr wchar_t kPilotIdKey[] = L"PilotID";
inline constexpr wchar_t kPilotDisplayNameKey[] = L"DisplayName";
inline constexpr wchar_t kPilotFileNameKey[] = L"Filename";

/// Borrows the mission manager's roster while it lives; empty when there is none. Whoever changes it saves it.
class BorrowedRoster
{
public:
    BorrowedRoster() : m_Roster{m_Missions ? m_Missions->mmgGetPilotList() : nullptr} {}

    ~BorrowedRoster()
    {
        if (m_Roster)
            m_Missions->mmgReleasePilotList(&m_Roster);
    }

    BorrowedRoster(const BorrowedRoster&) = delete;
    BorrowedRoster& operator=(const BorrowedRoster&) = delete;

    iniFileClass* operator->() const { return m_Roster; }
    iniFileClass& operator*() const { return *m_Roster; }
    explicit operator bool() const { return m_Roster != nullptr; }

private:
    InterfaceRef<mmgIMissionManagerClass> m_Missions = intAcquire<mmgIMissionManagerClass>();
    iniFileClass* m_Roster;
};

/// "Pilot001" for 1.
IniText mnuGetPilotSectionName(int number);
int mnuCountPilots(iniFileClass& roster);

/// `kNoPilot` when the section or its id is missing.
int mnuGetSectionPilotId(iniFileClass& roster, int number);
IniText mnuGetSectionDisplayName(iniFileClass& roster, int number);
/// Empty when the section names no file inside the pilot data folder.
PathBuffer mnuGetSectionPilotFile(iniFileClass& roster, int number);

/// The number of the first section with this id, or `kNoPilotSection`.
int mnuFindPilotSection(iniFileClass& roster, int id);

struct CurrentPilotSection
{
    int number;
    /// When false, `number` is 1: good enough to show, but somebody else's to change or delete.
    bool found;
};
/// A roster that names no current pilot means the one with the id 1.
CurrentPilotSection mnuFindCurrentPilot(iniFileClass& roster);

/// `kNoPilot` when the roster names none.
int mnuGetCurrentPilotId();
/// Leaves the saving to the caller.
bool mnuSetCurrentPilotId(iniFileClass& roster, int id);

/// One above the highest id, and at least 1.
int mnuGetNextPilotId(iniFileClass& roster);
/// The first id after this one that no section holds. After the highest int they start again at 1.
int mnuGetFreePilotIdAfter(iniFileClass& roster, int id);

// These make a pilot current and save the roster. When there is no such pilot, none is current.
void mnuSelectPilotById(int id);
/// The first with this display name, ignoring case.
void mnuSelectPilotByName(const wchar_t* displayName);
