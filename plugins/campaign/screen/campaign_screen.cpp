// How the screen opens, closes and starts a campaign.

#include "plugins/campaign/screen/campaign_screen.h"

#include "core/ini/ini_file.h"
#include "core/platform/shielded.h"
#include "plugins/campaign/lists/service_list.h"
#include "plugins/campaign/lists/texture_sets.h"
#include "plugins/campaign/menu/campaign_options.h"
#include "plugins/campaign/screen/save_popup.h"
#include "plugins/support/calendar_date.h"

namespace {

// Shared by `readStoredLevels` and `writeOptions`, so that both use the same entry.
constexpr wchar_t kWeaponSupplyKey[] = L"WeaponSupply";

struct StoredText
{
    const wchar_t* key;
    // Refers to the text inside the settings rather than holding a copy, so reading an option into
    // it changes the settings directly.
    TextBuffer field;
};

// The one table of keys and fields for both reading and writing, so a text added here is stored as
// well as restored. The settings must outlive the result.
std::array<StoredText, 4> storedTextsOf(CampaignStartSettings& settings)
{
    return {{{L"CampaignName", settings.campaignName},
             {L"AircraftType", settings.aircraftType},
             {L"PlayerService", settings.playerService},
             {L"PlayerUnit", settings.playerUnit}}};
}

} // namespace

// The text tables are made before anything that uses them, as `resolveStoredChoices` takes the
// default unit name from `m_Texts`. The squadron list is loaded before the stored unit name is
// looked up in it. The controls are filled last, from choices that are settled by then.
void ArdwinkelClass::mnuInit()
{
    MenuCodeClass::mnuInit();
    m_SupplyTexts.emplace(*m_Engine.texts, L"SupplyLevel.str");
    m_DifficultyTexts.emplace(*m_Engine.texts, L"Difficulty.str");
    m_Texts.emplace(*m_Engine.texts, L"Ardwinkel.str");
    m_Settings.startDate = CalendarDateClass{};

    shielded([&] {
        m_Squadrons.mnuLoad();
        readStoredTexts();
        selectCampaignInEngine();
        // The campaign is settled first, because its date and its units say what the other stored names mean.
        mnuFillCampaignList();
        mnuSelectStoredCampaign();
        readStoredLevels();
        resolveStoredChoices();
        fillControls();
    });
}

// The controls are emptied before the names, text tables and squadrons behind them are freed. The
// base class is closed last, as it was opened first.
void ArdwinkelClass::mnuExit()
{
    clearList(kCampaignList);
    m_CampaignNames.strListFree();
    clearList(kForceList);
    clearList(kAircraftList, &m_AircraftIds);
    clearList(kTextureSetList, &m_TextureSetIds);
    clearList(kServiceList, &m_ServiceIds);
    clearList(kSquadronList, &m_SquadronIds);

    // Works from `m_Settings` alone, so the cleared lists do not matter. Service, difficulty and
    // supply reach the settings only through `mnuCollectSettings`, so without a start their
    // earlier values are written back.
    writeOptions();

    m_Texts.reset();
    m_SupplyTexts.reset();
    m_DifficultyTexts.reset();
    m_Squadrons.mnuFree();
    MenuCodeClass::mnuExit();
}

// The difficulty and weapon supply lists have no case here, because nothing else on the screen
// follows from them. `mnuCollectSettings` reads them at the start.
void ArdwinkelClass::mnuOnControlChanged(int controlId)
{
    shielded([&] {
        switch (controlId) {
        case kCampaignList:
            return mnuOnCampaignChanged();
        case kForceList:
            return mnuOnForceChanged();
        case kAircraftList:
            return mnuOnAircraftChanged();
        case kServiceList:
            return mnuOnServiceChanged();
        case kSquadronList:
            return mnuOnSquadronChanged();
        case kUnitNameField:
            return mnuOnUnitNameChanged();
        case kTextureSetList:
            return mnuOnTextureSetChanged();
        case kMercenaryList:
            return mnuOnMercenaryChanged();
        }
    });
}

int ArdwinkelClass::mnuOnInput(const mnuInputEvent* event)
{
    switch (const int button = mnuGetEventButton(*event)) {
    case kOptionsButton:
        return m_Menu->mnuRequestTransition(MenuTransition::Options, kNoControl, MenuFade::Normal);
    case kStartButton:
        // The button is followed only after the campaign has been saved. When `startCampaign`
        // gives false, the result is 0 and the button is not followed.
        return shielded(false, [&] { return startCampaign(); }) ? mnuFollowButton(button) : 0;
    default:
        return mnuFollowButton(button);
    }
}

// Rows and ids are matched by position, so they have to be emptied together. The ids are cleared
// even when the layout lacks the control.
void ArdwinkelClass::clearList(ControlId id, RowIds* ids)
{
    if (mnuIListControlClass* control = list(id))
        control->mnuClear();
    if (ids)
        ids->lstClear();
}

void ArdwinkelClass::selectRow(ControlId id, int row)
{
    if (mnuIListControlClass* control = list(id))
        control->mnuSelectRow(row);
}

void ArdwinkelClass::requestRefresh()
{
    m_Engine.menu->mnuRequestTransition(MenuTransition::Refresh, kNoControl, MenuFade::Immediate);
}

void ArdwinkelClass::readStoredTexts()
{
    for (const auto& [key, field] : storedTextsOf(m_Settings))
        m_Engine.options->iniGetString(kCampaignSection, key, L"", field);
}

// These take the place of the defaults that the engine filled in.
void ArdwinkelClass::readStoredLevels()
{
    m_Settings.difficulty = mnuGetCampaignDifficulty(*m_Engine.options);
    // Length and aircraft supply are neither read from the options nor written by `writeOptions`,
    // so each opening resets them to normal.
    m_Settings.length = CampaignLength::Normal;
    m_Settings.aircraftSupply = CampaignSupply::Normal;
    m_Settings.weaponSupply = mnuGetCampaignSupply(*m_Engine.options, kWeaponSupplyKey);
}

void ArdwinkelClass::writeOptions()
{
    for (const auto& [key, field] : storedTextsOf(m_Settings))
        m_Engine.options->iniSetString(kCampaignSection, key, field.data());
    mnuSetCampaignDifficulty(*m_Engine.options, m_Settings.difficulty);
    mnuSetCampaignSupply(*m_Engine.options, kWeaponSupplyKey, m_Settings.weaponSupply);
}

// Neither the texture set nor the squadron is stored: they follow from the service and from the unit's name.
void ArdwinkelClass::resolveStoredChoices()
{
    // The service and the aircraft must be known before `useDefaultTextureSet`, which looks up the
    // set by both.
    m_ServiceId = mnuFindService(*m_Engine.mission, m_Settings.playerService);
    m_AircraftIndex = m_Engine.aircraftTypes->objFindType(m_Settings.aircraftType);
    useDefaultTextureSet(m_ServiceId);

    // The name is first compared with the squadrons' display names. Only if none matches are the
    // campaign's units searched, as a unit there may have a name of its own that points to a
    // squadron.
    m_Squadron = m_Squadrons.mnuFindByDisplayName(m_Settings.playerUnit);
    if (m_Squadron == kNoSquadron)
        mnuFindCampaignUnitSquadron();

    m_Pilot = PilotSummary::ofCurrentPilot();
    m_DefaultUnitName = m_Texts->textWith(L"TXT_MENU_DEFAULT_UNITNAME", m_Pilot.firstName);
}

// Expects the choices to be resolved. Lists are filled before their rows are selected, and
// `mnuUpdateSquadronControl` has to come before the squadron selection because it supplies the
// ids.
void ArdwinkelClass::fillControls()
{
    mnuFillForceList();
    selectRow(kForceList, m_Settings.force);
    mnuRefreshAircraftControl();
    mnuSelectStoredAircraft();
    showTextureSets();
    showServices();
    mnuUpdateSquadronControl();
    mnuRefreshSquadronSelection();
    showUnitName();
    mnuFillOptionControls();
    mnuFillMercenaryControls();
}

// Reads the controls once more in order of dependence: the markings decide whether the service
// list is read, and the service then decides whether the squadron is. The answers about changes
// are ignored, since no control has to be updated any more.
void ArdwinkelClass::mnuCollectSettings()
{
    strCopy(m_Settings.pilotName, mnuComposePilotName(m_Pilot.lastName, m_Pilot.firstName).view());
    mnuReadSelectedCampaign();
    mnuOnForceChanged();
    mnuReadSelectedAircraft();
    mnuReadSelectedTextureSet();
    mnuReadSelectedService();
    mnuReadSelectedSquadron();
    mnuOnUnitNameChanged();
    mnuReadMercenaryFunds();

    // Copied only after all the reads above, which may still change the squadron and the service.
    m_Settings.squadron = m_Squadron;
    m_Settings.customUnit = 1;
    m_Settings.serviceId = m_ServiceId;
    if (const AircraftRecord* aircraft = aircraftRecord(); aircraft && aircraft->ini)
        strCopy(m_Settings.textureSetFolder,
                mnuGetTextureSetText(aircraft->ini, m_TextureSet, kTextureSetDirectoryKey).view());
    strCopy(m_Settings.playerService, mnuGetServiceName(m_ServiceId).view());

    // The row number is used directly as the level, so the rows must stand in the order of the
    // enum's values. If the control is missing, the level from the options file remains.
    if (mnuIListControlClass* control = list(kDifficultyList))
        m_Settings.difficulty = static_cast<CampaignDifficulty>(control->mnuGetSelectedRow());
    if (mnuIListControlClass* control = list(kWeaponSupplyList))
        m_Settings.weaponSupply = static_cast<CampaignSupply>(control->mnuGetSelectedRow());
}

bool ArdwinkelClass::startCampaign()
{
    mnuCollectSettings();
    // The settings go to the engine before the popup, because accepting a name there saves the
    // campaign at once. Cancelling does not take them back.
    m_Engine.campaigns->cpeApplySettings(m_Settings);
    return mnuRunCampaignSavePopup(m_Engine);
}
