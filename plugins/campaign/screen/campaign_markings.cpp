// The choices that follow the texture set: service, squadron and unit name.

#include "core/ini/ini_file.h"
#include "plugins/campaign/lists/service_list.h"
#include "plugins/campaign/lists/texture_sets.h"
#include "plugins/campaign/screen/campaign_screen.h"

namespace {

constexpr wchar_t kDecalSectionPattern[] = L"Decal%03d";

/// Whose marking a decal shows. The other levels are of no concern to this screen.
enum class DecalLevel
{
    // The numbers are the values that DecalLevel has in Decals.ini, so they must not be
    // renumbered. Other values in the file simply match neither name.
    Nation = 0,
    Squadron = 1
};

// Why the player cannot choose the squadron.
constexpr wchar_t kNoSquadronDecalText[] = L"TXT_MENU_NOSQUAD1_INFO";
constexpr wchar_t kOtherServiceText[] = L"TXT_MENU_NOSQUAD2_INFO";
constexpr wchar_t kNoSquadronsText[] = L"TXT_MENU_NOSQUAD3_INFO";

// Counts the sections first and then reads them by number, so the sections are expected to run
// from 1 without a gap: with a count of 3, it reads Decal001, Decal002 and Decal003. A set without
// decal sections gives false.
bool hasDecal(iniFileClass& decals, DecalLevel level)
{
    for (int number = 1, count = decals.iniCountSections(kDecalSectionPattern); number <= count; ++number) {
        if (DecalLevel{decals.iniGetInt(iniName(kDecalSectionPattern, number), L"DecalLevel")} == level)
            return true;
    }
    return false;
}

/// Selects the first row even when it has no id.
void selectIdOrFirstRow(mnuIListControlClass& control, RowIds& ids, int id)
{
    // A failed search falls back to row 0, so the control shows a row even when the ids are empty.
    control.mnuSelectRow(ids.lstFindByValue(id) ? ids.lstGetCursorIndex() : 0);
}

} // namespace

// Changes only the set and its markings. The service, the squadron and the controls still belong
// to the earlier set until the caller brings them into line, as `mnuOnAircraftChanged` does
// through `followTextureSet`.
void ArdwinkelClass::useDefaultTextureSet(int serviceId)
{
    m_TextureSet = m_Engine.mission->msnGetDefaultTextureSet(m_AircraftIndex, kAnyYear, serviceId);
    mnuReadDecalLevels();
}

void ArdwinkelClass::mnuReadDecalLevels()
{
    // Cleared before the early return, so that without an aircraft record neither the service nor
    // the squadron counts as open to choice.
    m_Markings.hasNationDecal = m_Markings.hasSquadronDecal = false;
    const AircraftRecord* aircraft = aircraftRecord();
    if (!aircraft)
        return;

    iniFileClass decals{mnuGetTextureSetFile(*aircraft, m_TextureSet, L"Decals.ini")};
    const TextureSetOwner owner = mnuGetTextureSetOwner(m_AircraftIndex, m_TextureSet);
    // The whole struct is replaced, which also empties `ownerSquadronText`. The text is read again
    // only for a set that has no squadron number, so the two never name different squadrons.
    m_Markings = {
        .hasNationDecal = hasDecal(decals, DecalLevel::Nation),
        .hasSquadronDecal = hasDecal(decals, DecalLevel::Squadron),
        .ownerServiceId = owner.serviceId >= 0 ? m_Engine.mission->msnMapServiceId(owner.serviceId) : kNoService,
        .ownerSquadron = owner.squadron,
    };
    if (m_Markings.ownerSquadron == kNoSquadron)
        m_Markings.ownerSquadronText = mnuGetTextureSetText(aircraft->ini, m_TextureSet, kTextureSetSquadronKey);
}

void ArdwinkelClass::showTextureSets()
{
    if (mnuIListControlClass* control = list(kTextureSetList)) {
        mnuFillTextureSetList(*control, m_TextureSetIds, m_AircraftIndex);
        selectIdOrFirstRow(*control, m_TextureSetIds, m_TextureSet);
    }
}

bool ArdwinkelClass::mnuReadSelectedTextureSet()
{
    mnuIListControlClass* control = list(kTextureSetList);
    const int selected = control ? mnuGetSelectedId(*control, m_TextureSetIds) : kNoRowId;
    // The exchange runs only when a row with an id is selected. With set 2 in use, selecting 3
    // stores 3 and gives true, while selecting 2 again gives false, and a missing control leaves 2
    // in place.
    return selected != kNoRowId && std::exchange(m_TextureSet, selected) != selected;
}

// A generic set suits any service, so the player keeps the one chosen.
void ArdwinkelClass::mnuApplyTextureSetOwner()
{
    const TextureSetOwner owner = mnuGetTextureSetOwner(m_AircraftIndex, m_TextureSet);
    // There are three cases: an owner from 0 up becomes the service, `kNoService` falls back to
    // the aircraft's own service, and any other negative value leaves the service as it is.
    if (owner.serviceId >= 0)
        m_ServiceId = owner.serviceId;
    else if (owner.serviceId == kNoService)
        mnuUseAircraftService();
    // Taken over even when the set names no squadron, so that a number from the previous set does
    // not linger.
    m_Squadron = owner.squadron;
}

void ArdwinkelClass::mnuUseAircraftService()
{
    if (const AircraftRecord* aircraft = aircraftRecord())
        m_ServiceId = mnuFindService(*m_Engine.mission, aircraft->serviceName);
}

// Expects `m_Markings` to describe the current set already. The owner comes first, because the
// service and squadron controls both depend on `m_ServiceId`. The squadron row is selected last,
// once the ids are filled and the unit name has had its chance to settle the number.
void ArdwinkelClass::followTextureSet()
{
    clearList(kSquadronList, &m_SquadronIds);
    mnuApplyTextureSetOwner();
    mnuRefreshServiceSelection();
    mnuUpdateSquadronControl();
    if (m_Markings.hasSquadronDecal) {
        // The set allows a squadron but names none by number, so the current unit name is tried.
        // If no squadron bears that name, the number stays as it was.
        if (m_Squadron <= 0)
            mnuFindSquadronByUnitName();
        mnuUpdateUnitName();
    } else {
        mnuUpdateUnitNameOrDefault();
    }
    mnuRefreshSquadronSelection();
    requestRefresh();
}

void ArdwinkelClass::mnuOnAircraftChanged()
{
    if (!mnuReadSelectedAircraft())
        return;
    clearList(kTextureSetList, &m_TextureSetIds);
    // The player stays with the service when the aircraft has a set for it.
    useDefaultTextureSet(m_ServiceId);
    // `isOwnersService` already judges by the markings that the call above has read. If that
    // default set belongs to another service, or to none, the default is asked for again without a
    // service.
    if (!isOwnersService())
        useDefaultTextureSet(kNoService);
    showTextureSets();
    followTextureSet();
}

void ArdwinkelClass::mnuOnTextureSetChanged()
{
    if (mnuReadSelectedTextureSet()) {
        mnuReadDecalLevels();
        followTextureSet();
    }
}

void ArdwinkelClass::showServices()
{
    if (mnuIListControlClass* control = list(kServiceList))
        mnuFillServiceList(*control, m_ServiceIds, {.date = m_Settings.startDate, .withExtraServices = true});
    mnuRefreshServiceSelection();
}

void ArdwinkelClass::mnuRefreshServiceSelection()
{
    if (mnuIListControlClass* control = list(kServiceList)) {
        mnuSelectById(*control, m_ServiceIds, m_ServiceId);
        // Without a nation decal the marking is painted on, so the list shows the service but does
        // not let the player change it.
        control->mnuEnable(m_Markings.hasNationDecal);
    }
}

bool ArdwinkelClass::mnuReadSelectedService()
{
    const int previous = m_ServiceId;
    // A disabled list is not read, so the service that the texture set settled stays in force.
    if (mnuIListControlClass* control = list(kServiceList); control && m_Markings.hasNationDecal)
        m_ServiceId = mnuGetSelectedService(*control, m_ServiceIds);
    return m_ServiceId != previous;
}

void ArdwinkelClass::mnuOnServiceChanged()
{
    if (!mnuReadSelectedService())
        return;
    // Back at the owner's service, the set's squadron is restored first, and a squadron that bears
    // the current unit name then takes precedence over it. For another service the unit gets the
    // default name.
    if (isOwnersService()) {
        mnuApplyTextureSetOwner();
        mnuFindSquadronByUnitName();
        mnuUpdateUnitName();
    } else {
        mnuUpdateUnitNameOrDefault();
    }
    clearList(kSquadronList, &m_SquadronIds);
    mnuUpdateSquadronControl();
    mnuRefreshSquadronSelection();
    requestRefresh();
}

// Leaves the control enabled in one case only: the set has a squadron decal, the chosen service
// owns the set, and the list offers more than one row. Every other case disables it and puts the
// reason into its caption.
void ArdwinkelClass::mnuUpdateSquadronControl()
{
    mnuIListControlClass* control = list(kSquadronList);
    if (!control)
        return;

    // The first test is needed because `isOwnersService` is also true when both sides are
    // `kNoService`, and a set without an owner must not count as owned.
    const bool isOwned = m_Markings.ownerServiceId != kNoService && isOwnersService();
    const wchar_t* reason = nullptr;
    if (!m_Markings.hasSquadronDecal) {
        if (!isOwned || !addPaintedSquadronRow(*control))
            mnuSetNoneText(*control);
        reason = kNoSquadronDecalText;
    } else if (!isOwned) {
        mnuSetNoneText(*control);
        reason = kOtherServiceText;
    } else {
        control->mnuEnable(true);
        mnuFillSquadronList(*control, m_SquadronIds, m_ServiceId);
        // A single row leaves nothing to choose between, so the control is disabled like the
        // others.
        if (control->mnuGetRowCount() > 1)
            return;
        reason = kNoSquadronsText;
    }

    control->mnuEnable(false);
    if (mnuIControlClass* caption = control->mnuGetChild(kCaptionChildId))
        caption->mnuSetCaption(m_Texts->text(reason));
}

bool ArdwinkelClass::addPaintedSquadronRow(mnuIListControlClass& control)
{
    // A squadron number takes precedence over the painted text, which is only the substitute for a
    // squadron without a number.
    if (m_Squadron > 0)
        return mnuShowSquadronName(control, m_Squadron);
    if (m_Markings.ownerSquadronText.empty())
        return false;
    control.mnuAddText(m_Markings.ownerSquadronText);
    return true;
}

// Must run after `mnuUpdateSquadronControl`, which fills the rows and ids. When the squadron is
// not choosable, the none id is looked for, and where the ids are empty this ends at row 0: the
// painted name or the none text.
void ArdwinkelClass::mnuRefreshSquadronSelection()
{
    if (mnuIListControlClass* control = list(kSquadronList))
        selectIdOrFirstRow(*control, m_SquadronIds, isSquadronChoosable() ? m_Squadron : kNoneRowId);
}

bool ArdwinkelClass::mnuReadSelectedSquadron()
{
    // The number is dropped before the control is read, so it ends as `kNoSquadron` when nothing
    // can be chosen. False therefore does not promise that the number is still the previous one.
    const int previous = std::exchange(m_Squadron, kNoSquadron);
    mnuIListControlClass* control = list(kSquadronList);
    const int selected = control && isSquadronChoosable() ? mnuGetSelectedId(*control, m_SquadronIds) : kNoRowId;
    if (selected == kNoRowId)
        return false;
    m_Squadron = selected;
    return m_Squadron != previous;
}

void ArdwinkelClass::mnuOnSquadronChanged()
{
    if (mnuReadSelectedSquadron())
        mnuUpdateUnitName();
}

void ArdwinkelClass::mnuFindSquadronByUnitName()
{
    // No match leaves the current number alone, so callers can set a fallback beforehand.
    if (const int number = m_Squadrons.mnuFindByDisplayName(m_Settings.playerUnit); number != kNoSquadron)
        m_Squadron = number;
}

// Searches the campaign's own units for the player's unit name, ignoring case. For a service named
// NAVY it reads NAVYUnit001, NAVYUnit002 and so on, and stops at the first missing number. The
// first match decides, even if its squadron is not in the list. Without campaign data the loop
// does not start.
void ArdwinkelClass::mnuFindCampaignUnitSquadron()
{
    for (int number = 1; m_CampaignData; ++number) {
        // The service's name comes from a file, so it is an argument and never part of a pattern.
        const std::wstring section = strFormat(L"%sUnit%03d", m_Settings.playerService, number);
        if (!m_CampaignData->iniHasSection(section.c_str()))
            return;
        const IniText unitName = m_CampaignData->iniGetString(section.c_str(), L"UnitName");
        if (strCompare(unitName, m_Settings.playerUnit, Case::Ignore)) {
            m_Squadron = m_Squadrons.mnuFindByName(m_CampaignData->iniGetString(section.c_str(), L"Squadron"));
            return;
        }
    }
}

void ArdwinkelClass::showUnitName()
{
    if (mnuIEditControlClass* field = edit(kUnitNameField))
        field->mnuSetText(m_Settings.playerUnit);
}

void ArdwinkelClass::mnuOnUnitNameChanged()
{
    if (mnuIEditControlClass* field = edit(kUnitNameField))
        field->mnuGetText(m_Settings.playerUnit, kRecordTextLength);
}

// A squadron number decides the name, then the painted text. With neither, the name stays as the
// player left it and is only shown again.
void ArdwinkelClass::mnuUpdateUnitName()
{
    if (m_Squadron > 0)
        strCopy(m_Settings.playerUnit, m_Squadrons.mnuGetDisplayName(m_Squadron));
    else if (!m_Markings.ownerSquadronText.empty())
        strCopy(m_Settings.playerUnit, m_Markings.ownerSquadronText.view());
    showUnitName();
}

void ArdwinkelClass::mnuUpdateUnitNameOrDefault()
{
    // The set's squadron lends its name only to the service that owns the set. Otherwise the
    // default name, made from the pilot's first name, replaces whatever was there.
    if (isOwnersService() && (m_Squadron > 0 || !m_Markings.ownerSquadronText.empty())) {
        mnuUpdateUnitName();
    } else {
        strCopy(m_Settings.playerUnit, m_DefaultUnitName.view());
        showUnitName();
    }
}
