// The choices that stand by themselves: campaign, force, aircraft, the two levels and the mercenary funds.

#include "core/ini/ini_file.h"
#include "core/text/numbers.h"
#include "plugins/campaign/lists/aircraft_list.h"
#include "plugins/campaign/menu/campaign_options.h"
#include "plugins/campaign/screen/campaign_screen.h"

#include <algorithm>

namespace {

// The forces are numbered from 1 in the text keys, but m_Settings.force holds the row, which
// starts at 0.
constexpr int kForceCount = 2;

constexpr int kRegularUnitRow = 0;
constexpr int kInitialFunds = 10'000;
constexpr int kLeastFunds = 100;
constexpr int kMostFunds = 10'000'000;

} // namespace

// The name must be in m_Settings.campaignName before this runs, as the engine selects by it; the
// calls after that depend on the campaign being selected.
void ArdwinkelClass::selectCampaignInEngine()
{
    m_Engine.campaigns->cpeSelectCampaign(m_Settings.campaignName);
    m_Engine.campaigns->cpeInitSettings(kDefaultCampaignForce, kFirstCampaignUnit, &m_Settings);
    m_Engine.mission->msnGetStartDate(&m_Settings.startDate);
    m_CampaignData = m_Engine.campaigns->cpeGetCampaignData();
}

void ArdwinkelClass::mnuFillCampaignList()
{
    mnuIListControlClass* control = list(kCampaignList);
    if (!control)
        return;
    control->mnuClear();
    // The buffer is sized from the engine's count before the names are fetched. Without the room,
    // the list stays empty.
    if (!m_CampaignNames.strListReserve(pathRoomForNames(m_Engine.campaigns->cpeGetCampaignCount())))
        return;
    m_Engine.campaigns->cpeGetCampaignNames(&m_CampaignNames);

    // Only pointers are sorted; the texts stay in m_CampaignNames. The order goes by character
    // code, so "Zulu" comes before "alpha".
    std::vector<const wchar_t*> names{m_CampaignNames.begin(), m_CampaignNames.end()};
    std::ranges::sort(names, {}, strView);
    for (const wchar_t* name : names)
        control->mnuAddText(name);
}

void ArdwinkelClass::mnuSelectStoredCampaign()
{
    mnuIListControlClass* control = list(kCampaignList);
    if (!control)
        return;
    const int row = control->mnuFindText(m_Settings.campaignName, kAllRows);
    // A name that is not found gives a negative row, which becomes row 0 here, while the check
    // below still sees the original value.
    control->mnuSelectRow(std::max(row, 0));
    // On a first run, or once a mod is gone, the first campaign stands in, and the engine must know of that too.
    if (row < 0)
        mnuReadSelectedCampaign();
}

// Returns true only when the selected name differs from the stored one, case aside. Selecting the
// same campaign again thus does not set it up anew.
bool ArdwinkelClass::mnuReadSelectedCampaign()
{
    mnuIListControlClass* control = list(kCampaignList);
    if (!control)
        return false;
    const MenuText name = mnuGetSelectedText(*control);
    if (strCompare(name, m_Settings.campaignName, Case::Ignore))
        return false;
    strCopy(m_Settings.campaignName, name.view());
    selectCampaignInEngine();
    return true;
}

void ArdwinkelClass::mnuOnCampaignChanged()
{
    if (!mnuReadSelectedCampaign())
        return;
    // mnuFillForceList only adds rows, so the old ones must go first. The service list is cleared
    // together with its ids to keep rows and ids paired.
    clearList(kForceList);
    clearList(kServiceList, &m_ServiceIds);
    mnuFillForceList();
    selectRow(kForceList, m_Settings.force);
    // At another date, another service may stand for the same nation.
    m_ServiceId = m_Engine.mission->msnMapServiceId(m_ServiceId);
    m_Markings.ownerServiceId = m_Engine.mission->msnMapServiceId(m_Markings.ownerServiceId);
    showServices();
}

void ArdwinkelClass::mnuFillForceList()
{
    mnuIListControlClass* control = list(kForceList);
    for (int force = 1; control && force <= kForceCount; ++force) {
        MenuText name = m_Texts->text(iniName(L"TXT_MENU_FORCE%03d", force));
        // The menu text is passed as the default, so it stands when the campaign data has no name
        // for the force, as with a missing Force002.
        if (m_CampaignData)
            name = m_CampaignData->iniGetString(L"CampaignData", iniName(L"Force%03d", force), name);
        control->mnuAddText(name);
    }
}

void ArdwinkelClass::mnuOnForceChanged()
{
    if (mnuIListControlClass* control = list(kForceList))
        m_Settings.force = control->mnuGetSelectedRow();
}

void ArdwinkelClass::mnuRefreshAircraftControl()
{
    if (mnuIListControlClass* control = list(kAircraftList))
        mnuFillAircraftList(*control, m_AircraftIds, {.flyableOnly = true});
}

void ArdwinkelClass::mnuSelectStoredAircraft()
{
    mnuIListControlClass* control = list(kAircraftList);
    // The call returns the aircraft that ended up selected; an index other than the stored one
    // means that its row is missing.
    if (!control || mnuSelectAircraftById(*control, m_AircraftIds, m_AircraftIndex) == m_AircraftIndex)
        return;
    // A type that the list leaves out is still offered to the player who has named it in the options file.
    if (m_AircraftIndex >= 0) {
        mnuAddAircraftRow(*control, m_AircraftIds, m_AircraftIndex);
        mnuSelectAircraftById(*control, m_AircraftIds, m_AircraftIndex);
    }
}

// Returns whether the aircraft changed. Without the control the index stays and the answer is
// false.
bool ArdwinkelClass::mnuReadSelectedAircraft()
{
    const int previous = m_AircraftIndex;
    if (mnuIListControlClass* control = list(kAircraftList))
        m_AircraftIndex = mnuGetSelectedAircraft(*control, m_AircraftIds, m_Settings.aircraftType);
    return m_AircraftIndex != previous;
}

void ArdwinkelClass::mnuFillOptionList(ControlId id, const StringTable& table, int count, const wchar_t* keyPattern)
{
    clearList(id);
    mnuIListControlClass* control = list(id);
    // Keys count from 1 and levels from 0: level 0 takes its text from TXT_MENU_DIFFICULTY_1. Its
    // row is also 0, so the caller can select a row by level.
    for (int level = 0; control && level < count; ++level)
        control->mnuAddTextWithData(table.text(iniName(keyPattern, level + 1)), level);
}

void ArdwinkelClass::mnuFillOptionControls()
{
    mnuFillOptionList(kDifficultyList, *m_DifficultyTexts, kCampaignLevelCount, L"TXT_MENU_DIFFICULTY_%d");
    selectRow(kDifficultyList, static_cast<int>(m_Settings.difficulty));
    mnuFillOptionList(kWeaponSupplyList, *m_SupplyTexts, kCampaignLevelCount, L"TXT_MENU_SUPPLY_LEVEL_%d");
    selectRow(kWeaponSupplyList, static_cast<int>(m_Settings.weaponSupply));
}

void ArdwinkelClass::mnuFillMercenaryControls()
{
    if (mnuIListControlClass* control = list(kMercenaryList)) {
        control->mnuShow(true);
        control->mnuEnable(true);
        control->mnuClear();
        for (const wchar_t* key : {L"TXT_MENU_MERC_1", L"TXT_MENU_MERC_2"})
            control->mnuAddText(m_Texts->text(key));
        control->mnuSelectRow(kRegularUnitRow);
    }
    if (mnuIEditControlClass* field = edit(kFundsField)) {
        field->mnuShow(true);
        // The field starts disabled because the regular unit has just been selected;
        // mnuOnMercenaryChanged enables it for a mercenary one.
        field->mnuEnable(false);
        field->mnuSetText(strFormat(L"%d", kInitialFunds).c_str());
    }
}

bool ArdwinkelClass::isMercenary() const
{
    mnuIListControlClass* control = list(kMercenaryList);
    return control && control->mnuGetSelectedRow() > kRegularUnitRow;
}

void ArdwinkelClass::mnuOnMercenaryChanged()
{
    if (mnuIEditControlClass* field = edit(kFundsField))
        field->mnuEnable(isMercenary());
}

void ArdwinkelClass::mnuReadMercenaryFunds()
{
    // Zero stays for a regular unit, so funds from an earlier choice do not linger.
    m_Settings.mercenaryFunds = 0;
    if (mnuIEditControlClass* field = edit(kFundsField); field && isMercenary()) {
        MenuText text;
        field->mnuGetText(text.data(), text.capacity());
        // An entry of 50 becomes 100, and one of 20,000,000 becomes 10,000,000.
        m_Settings.mercenaryFunds = std::clamp(strParseInt(text), kLeastFunds, kMostFunds);
    }
}
