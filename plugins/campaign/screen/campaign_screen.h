#pragma once

#include "core/containers/string_list.h"
#include "plugins/campaign/lists/squadron_list.h"
#include "plugins/campaign/menu/menu_code.h"
#include "plugins/campaign/pilots/current_pilot.h"
#include "plugins/campaign/screen/held_engine.h"

#include <optional>

/// The screen on which the player sets up a custom campaign. The choices hang together: the aircraft has texture sets,
/// and a set's markings are either painted on, which settles the service or the squadron, or decals, which leave it to
/// the player. Every step skips a control that the screen's layout lacks.
class ArdwinkelClass final : public MenuCodeClass
{
public:
    /// `engine` must be complete, and outlive the screen.
    explicit ArdwinkelClass(const HeldEngine& engine) : m_Engine{engine} {}

    void mnuOnControlChanged(int controlId) override;
    int mnuOnInput(const mnuInputEvent* event) override;
    /// Shows the choices that the options file remembers.
    void mnuInit() override;
    /// Puts the choices into the options file, unsaved. Service, difficulty and supply count only after a start.
    void mnuExit() override;

private:
    enum ControlId
    {
        kCampaignList = 2,
        kForceList = 3,
        kAircraftList = 4,
        kServiceList = 5,
        kSquadronList = 6,
        kUnitNameField = 7,
        kTextureSetList = 8,
        kDifficultyList = 9,
        kWeaponSupplyList = 10,
        kMercenaryList = 11,
        kFundsField = 12,
        kOptionsButton = 13,
        kStartButton = 14,
    };

    /// What the chosen texture set leaves open, and whose markings it carries.
    struct Markings
    {
        bool hasNationDecal = false;
        bool hasSquadronDecal = false;
        int ownerServiceId = kNoService;
        int ownerSquadron = kNoSquadron;
        /// For a squadron that the squadron list does not know.
        MenuText ownerSquadronText{};
    };

    // Each `mnuReadSelected...` takes a choice from its control and answers whether it changed.

    // campaign_screen.cpp
    mnuIListControlClass* list(ControlId id) const { return mnuQueryControl<mnuIListControlClass>(*m_Engine.menu, id); }
    mnuIEditControlClass* edit(ControlId id) const { return mnuQueryControl<mnuIEditControlClass>(*m_Engine.menu, id); }
    void clearList(ControlId id, RowIds* ids = nullptr);
    void selectRow(ControlId id, int row);
    void requestRefresh();
    void readStoredTexts();
    void readStoredLevels();
    void writeOptions();
    void resolveStoredChoices();
    void fillControls();
    void mnuCollectSettings();
    /// False when the player cancels.
    bool startCampaign();

    // campaign_choices.cpp
    void selectCampaignInEngine();
    void mnuFillCampaignList();
    void mnuSelectStoredCampaign();
    bool mnuReadSelectedCampaign();
    void mnuOnCampaignChanged();
    void mnuFillForceList();
    void mnuOnForceChanged();
    void mnuRefreshAircraftControl();
    void mnuSelectStoredAircraft();
    bool mnuReadSelectedAircraft();
    void mnuFillOptionList(ControlId id, const StringTable& table, int count, const wchar_t* keyPattern);
    void mnuFillOptionControls();
    void mnuFillMercenaryControls();
    bool isMercenary() const;
    void mnuOnMercenaryChanged();
    void mnuReadMercenaryFunds();

    // campaign_markings.cpp
    const AircraftRecord* aircraftRecord() const { return m_Engine.aircraftTypes->objGetTypeRecord(m_AircraftIndex); }
    bool isOwnersService() const { return m_Markings.ownerServiceId == m_ServiceId; }
    bool isSquadronChoosable() const { return m_Markings.hasSquadronDecal && isOwnersService(); }
    void useDefaultTextureSet(int serviceId);
    void mnuReadDecalLevels();
    void showTextureSets();
    bool mnuReadSelectedTextureSet();
    void mnuApplyTextureSetOwner();
    void mnuUseAircraftService();
    void followTextureSet();
    void mnuOnAircraftChanged();
    void mnuOnTextureSetChanged();
    void showServices();
    void mnuRefreshServiceSelection();
    bool mnuReadSelectedService();
    void mnuOnServiceChanged();
    void mnuUpdateSquadronControl();
    /// False when there is no squadron to show.
    bool addPaintedSquadronRow(mnuIListControlClass& control);
    void mnuRefreshSquadronSelection();
    bool mnuReadSelectedSquadron();
    void mnuOnSquadronChanged();
    void mnuFindSquadronByUnitName();
    void mnuFindCampaignUnitSquadron();
    void showUnitName();
    void mnuOnUnitNameChanged();
    void mnuUpdateUnitName();
    void mnuUpdateUnitNameOrDefault();

    const HeldEngine& m_Engine;
    // Loaded while the screen is open.
    std::optional<StringTable> m_SupplyTexts;
    std::optional<StringTable> m_DifficultyTexts;
    std::optional<StringTable> m_Texts;

    CampaignStartSettings m_Settings{};
    strListBuffer m_CampaignNames;
    PilotSummary m_Pilot;

    RowIds m_AircraftIds;
    RowIds m_TextureSetIds;
    RowIds m_ServiceIds;
    /// Empty while the squadron is not the player's to choose.
    RowIds m_SquadronIds;

    int m_AircraftIndex = kNoObjectType;
    int m_TextureSet = 0;
    int m_ServiceId = kNoService;
    /// The none row gives 0, which means the same as `kNoSquadron`.
    int m_Squadron = kNoSquadron;
    Markings m_Markings;

    MenuText m_DefaultUnitName;
    mnuSquadronListClass m_Squadrons;
    /// The engine's; null when the campaign has none.
    iniFileClass* m_CampaignData = nullptr;
};
