/*
 * Drives the campaign setup screen of a plugin library through a simulated menu and checks what
 * the player sees, what reaches the campaign engine and what is stored for the next visit. The
 * fixture writes Options.ini and creates a pilot before the plugin is loaded, because the screen
 * takes its first choices from that file. Tests then choose rows, type text and click buttons, and
 * read the results from the fakes for menu, campaigns and mission. Closing the screen comes before
 * any look at the saved options or the held interfaces.
 */
#include "core/files/file_manager_interface.h"
#include "plugins/campaign/pilots/pilots.h"
#include "tests/plugins/campaign/campaign_test.h"
#include "tests/support/catalogs.h"
#include "tests/support/ini_text.h"

using namespace standin;
using namespace standin::campaign_screen;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

constexpr Transition kRefresh{MenuTransition::Refresh, kNoControl, MenuFade::Immediate};

constexpr wchar_t kAldmere[] = L"Aldmere Fleet Air Arm";
constexpr wchar_t kCorvane[] = L"Corvane Republic Air Force";
constexpr wchar_t kDrevny[] = L"Drevny Air Guard";
constexpr wchar_t kGannets[] = L"No. 12 Squadron \"Gannets\"";
constexpr wchar_t kLanterns[] = L"No. 3 Squadron \"Lanterns\"";

// Makes two settings comparable with one EXPECT_EQ. The text arrays become strings, so they
// compare by content and not by address or by what follows the terminator. The two reserved
// members are left out, so a difference there does not fail a test.
auto fieldsOf(const CampaignStartSettings& s)
{
    return std::tuple{
        Texts{s.pilotName, s.campaignName, s.playerService, s.playerUnit, s.aircraftType, s.textureSetFolder},
        s.difficulty,
        s.length,
        s.aircraftSupply,
        s.weaponSupply,
        s.startDate,
        s.customUnit,
        s.force,
        s.squadron,
        s.serviceId,
        s.mercenaryFunds};
}

/// Goes through the real Ardwinkel.DLL as a player would.
class CampaignScreen : public CampaignTest
{
protected:
    // The options and the pilot have to exist before open(). The pilot's first name, Ilka, returns
    // in the default unit name "Ilka's Flight" and in the proposed save names.
    CampaignScreen()
    {
        remember("");
        mnuCreatePilot(L"Voss", L"Ilka", L"Wren");
    }

    /// The keys given take the place of the usual ones, since the first of two equal keys wins.
    static void remember(const std::string& keys)
    {
        useOptions("[Campaign]\n" + keys +
                   "\nCampaignName=Winter Passage\nAircraftType=Harrow\nPlayerService=Aldmere\nPlayerUnit=Night Owls\n"
                   "Difficulty=NORMAL\nWeaponSupply=LIMITED\n");
    }

    // Reads the file afresh on each call, so it shows what has really been written. Callers
    // compare just the beginning, which leaves room for further keys.
    static std::wstring savedOptions() { return iniSummary(iniFileClass{L"Options.ini"}); }

    // The default argument is evaluated on each call, so every plain open() starts from a new
    // layout. The old plugin goes first, before the screen it worked on is replaced. The menu gets
    // a bare pointer while m_Plugin keeps the ownership, and that pointer is null when the library
    // refuses to create a screen.
    void open(MenuScreen screen = layOut())
    {
        close();
        m_Menu.screen = std::move(screen);
        m_Menu.screen.code = m_Plugin.emplace(ARDWINKEL_PATH).get();
    }

    void close() { m_Plugin.reset(); }

    /// Throws when the player could not do that.
    void choose(int listId, const wchar_t* text)
    {
        // An exception ends the test at once, since later checks would say nothing useful after a
        // choice that was not made.
        if (!m_Menu.choose(listId, text))
            throw std::logic_error{"cannot choose " + testing::PrintToString(text)};
    }

    const List& list(int id) { return m_Menu.screen.list(id); }
    const std::wstring& unitName() { return m_Menu.screen.edit(kUnitName).text; }

    /// A choice that the player cannot change is in brackets.
    std::wstring shown(int listId)
    {
        // The row's text is an argument and not part of the format, so percent signs in a name
        // come out unchanged. A disabled list that shows None gives "[None]".
        return strFormat(list(listId).enabled ? L"%s" : L"[%s]", list(listId).selectedText());
    }

    // The order is texture set, service, squadron, unit name. The unit name comes from an edit
    // field and never gets brackets.
    Texts markings() { return {shown(kTextureSet), shown(kService), shown(kSquadron), unitName()}; }

    // The text beside the squadron list tells the player why there is nothing to choose. Comparing
    // with the text table by key keeps the wording out of the tests.
    void expectSquadronReason(const wchar_t* key)
    {
        EXPECT_EQ(list(kSquadron).captionChild.caption, m_Texts.tables[L"Ardwinkel.str"].at(key));
    }

    /// What the campaign engine gets when the player starts now.
    CampaignStartSettings start(const PopupAnswer& answer = PopupAnswer::cancel())
    {
        // Exactly one answer is queued for the save popup, and the click is expected to succeed
        // only if that answer accepts. The settings reach the engine even when the popup is
        // cancelled, so the default answer lets a test inspect them without making a save. If
        // nothing was applied, at(0) throws.
        m_Menu.popupAnswers = {answer};
        m_Campaigns.applied.clear();
        EXPECT_EQ(m_Menu.click(kStart), answer.accepted);
        return m_Campaigns.applied.at(0);
    }

private:
    // Being optional, it can be loaded and unloaded several times in one test. As a member of the
    // derived class it is destroyed before the fixture's base, so the plugin is gone before the
    // fakes it uses.
    std::optional<MenuCodePlugin> m_Plugin;
};

TEST_F(CampaignScreen, APlayerSetsUpACampaignAndFindsTheSameChoicesAgain)
{
    // The library stays loaded, so the second opening meets whatever the first has left in it.
    const UniqueLibrary library{LoadLibraryW(ARDWINKEL_PATH)};
    open();
    EXPECT_THAT(list(kForce).rows, ElementsAre(L"Northern League", L"Drevny Union"));
    EXPECT_THAT(list(kAircraft).rows, ElementsAre(L"KV-4 Harrow", L"KV-16 Skerry"));
    EXPECT_THAT(markings(), ElementsAre(L"Fleet Grey", kAldmere, L"None", L"Night Owls"));
    EXPECT_EQ(m_Display.texts.size(), 2u);

    // A new campaign brings its own two sides, and the previous side's name is not among them.
    choose(kCampaign, L"Ember Coast");
    EXPECT_THAT(list(kForce).rows, ElementsAre(L"Coastal Pact", L"Attackers"));
    EXPECT_EQ(shown(kForce), L"Attackers");
    EXPECT_THAT(list(kService).rows, ElementsAre(L"None", kAldmere, kCorvane, kDrevny, L"Free Companies"));
    // The new aircraft arrives with a texture set that belongs to Drevny, so the service follows
    // the set and is locked. The stored unit name gives way to one made from the pilot's first
    // name.
    choose(kAircraft, L"KV-16 Skerry");
    EXPECT_THAT(markings(), ElementsAre(L"Factory Primer", L"[Drevny Air Guard]", L"[None]", L"Ilka's Flight"));
    choose(kTextureSet, L"Highland Green");
    choose(kService, kAldmere);
    EXPECT_THAT(markings(), ElementsAre(L"Highland Green", kAldmere, L"[None]", L"Ilka's Flight"));
    // The same texture set offers squadrons to Corvane two steps later, so this reason depends on
    // the service and not on the set alone.
    expectSquadronReason(L"TXT_MENU_NOSQUAD2_INFO");
    choose(kService, kCorvane);
    EXPECT_THAT(list(kSquadron).rows, ElementsAre(L"None", L"First Highland Wing", L"Second Coastal Wing"));
    choose(kSquadron, L"Second Coastal Wing");
    choose(kDifficulty, L"Hard");
    choose(kWeaponSupply, L"Unlimited");

    // 1 is the row of "Attackers" in the force list. The cancelled popup has passed the settings
    // on, but no save follows.
    EXPECT_EQ(start(PopupAnswer::cancel()).force, 1);
    EXPECT_THAT(m_Campaigns.saves, IsEmpty());
    // Eight choices have led to four refreshes, and the cancelled start adds no Forward. The
    // exchange empties the record, so the later check sees just what the accepted start does.
    EXPECT_THAT(std::exchange(m_Menu.transitions, {}), ElementsAre(kRefresh, kRefresh, kRefresh, kRefresh));

    choose(kForce, L"Coastal Pact");
    // The ids are not row numbers: Corvane is row 2 of the service list but has id 3, and the
    // squadron is row 2 but has number 4. The texture set is passed as its folder,
    // "HighlandGreen", not as the name shown.
    const CampaignStartSettings expected{.pilotName = L"Ilka Voss",
                                         .campaignName = L"Ember Coast",
                                         .playerService = L"CorvaneRepublic",
                                         .playerUnit = L"Second Coastal Wing",
                                         .aircraftType = L"Skerry",
                                         .reserved2336 = {},
                                         .difficulty = CampaignDifficulty::Hard,
                                         .length = CampaignLength::Normal,
                                         .aircraftSupply = CampaignSupply::Normal,
                                         .weaponSupply = CampaignSupply::Unlimited,
                                         .startDate = {1981, 6, 21},
                                         .reserved2892 = {},
                                         .customUnit = 1,
                                         .textureSetFolder = L"HighlandGreen",
                                         .force = 0,
                                         .squadron = 4,
                                         .serviceId = 3,
                                         .mercenaryFunds = 0};
    EXPECT_EQ(fieldsOf(start(PopupAnswer::acceptProposal())), fieldsOf(expected));
    EXPECT_THAT(m_Menu.popups.back(),
                FieldsAre(L"Save campaign", L"Ilka's Campaign 1", L"Enter a name for the new campaign."));
    EXPECT_THAT(m_Campaigns.saves, ElementsAre(L"Ilka's Campaign 1.SAV"));
    EXPECT_THAT(m_Menu.transitions, ElementsAre(Transition{MenuTransition::Forward, kStart, MenuFade::Normal}));

    close();
    // The extra reference keeps the library loaded here, so this shows that closing the screen
    // gives the interfaces back without help from unloading.
    EXPECT_THAT(heldInterfaces(), IsEmpty());
    EXPECT_THAT(
        savedOptions(),
        testing::StartsWith(L"[Campaign] CampaignName=Ember Coast AircraftType=Skerry PlayerService=CorvaneRepublic "
                            L"PlayerUnit=Second Coastal Wing Difficulty=HARD WeaponSupply=UNLIMITED"));

    open();
    EXPECT_THAT((Texts{shown(kCampaign), shown(kAircraft), shown(kDifficulty), shown(kWeaponSupply)}),
                ElementsAre(L"Ember Coast", L"KV-16 Skerry", L"Hard", L"Unlimited"));
    EXPECT_THAT(markings(), ElementsAre(L"Highland Green", kCorvane, L"Second Coastal Wing", L"Second Coastal Wing"));
    close();
}

TEST_F(CampaignScreen, GoingBackKeepsAircraftAndUnitNameButNotServiceOrLevels)
{
    open();
    choose(kAircraft, L"KV-16 Skerry");
    choose(kDifficulty, L"Hard");
    m_Menu.type(kUnitName, L"Late Shift");
    // Id 20 is not one of the screen's own buttons. A click on it still has to lead forward with
    // that id.
    m_Menu.screen.add<Button>(20);
    for (const int button : {kOptions, 20, kBackButtonId})
        EXPECT_EQ(m_Menu.click(button), 1);
    EXPECT_THAT(m_Menu.transitions, ElementsAre(kRefresh, Transition{MenuTransition::Options, 0, MenuFade::Normal},
                                                Transition{MenuTransition::Forward, 20, MenuFade::Normal},
                                                Transition{MenuTransition::Back, 1, MenuFade::Normal}));
    close();
    // The aircraft and the typed unit name are new, while service, difficulty and supply keep
    // their stored values. After an accepted start the new service and levels are stored as well,
    // as the test above shows.
    EXPECT_THAT(savedOptions(),
                testing::StartsWith(L"[Campaign] CampaignName=Winter Passage AircraftType=Skerry PlayerService=Aldmere "
                                    L"PlayerUnit=Late Shift Difficulty=NORMAL WeaponSupply=LIMITED"));
}

TEST_F(CampaignScreen, TheTextureSetDecidesWhatIsLeftToChoose)
{
    open();
    // This set is painted for one squadron, so it fixes service and squadron together and the unit
    // takes the squadron's name.
    choose(kTextureSet, L"Gannets Anniversary");
    EXPECT_THAT(markings(), ElementsAre(L"Gannets Anniversary", L"[Aldmere Fleet Air Arm]",
                                        L"[No. 12 Squadron \"Gannets\"]", kGannets));
    expectSquadronReason(L"TXT_MENU_NOSQUAD1_INFO");

    // The unit's name carries the squadron over to a set that has a decal for it.
    choose(kTextureSet, L"Fleet Grey");
    EXPECT_THAT(markings(), ElementsAre(L"Fleet Grey", kAldmere, kGannets, kGannets));
    EXPECT_THAT(list(kSquadron).rows, ElementsAre(L"None", kLanterns, kGannets));

    choose(kTextureSet, L"Display Team");
    EXPECT_THAT(markings(),
                ElementsAre(L"Display Team", L"[Aldmere Fleet Air Arm]", L"[The Silver Terns]", L"The Silver Terns"));

    choose(kTextureSet, L"Fleet Grey");
    choose(kService, L"Free Companies");
    // Bare Metal leaves the service open, unlike the anniversary set, yet gives the same reason
    // for having no squadrons.
    choose(kTextureSet, L"Bare Metal");
    EXPECT_THAT(markings(), ElementsAre(L"Bare Metal", L"Free Companies", L"[None]", L"Ilka's Flight"));
    expectSquadronReason(L"TXT_MENU_NOSQUAD1_INFO");

    choose(kService, kDrevny);
    choose(kAircraft, L"KV-16 Skerry");
    EXPECT_THAT(markings(), ElementsAre(L"Steppe Brown", L"[Drevny Air Guard]", L"[None]", L"Ilka's Flight"));
    expectSquadronReason(L"TXT_MENU_NOSQUAD3_INFO");
    EXPECT_EQ(start().serviceId, 4);

    // A default set that is another service's gives way to the aircraft's own default.
    m_Mission.defaultTextureSets[{1, 4}] = 3;
    choose(kAircraft, L"KV-4 Harrow");
    EXPECT_THAT(markings(), ElementsAre(L"Fleet Grey", kAldmere, L"None", L"Ilka's Flight"));
}

TEST_F(CampaignScreen, ChoosingWhatIsChosenAlreadyChangesNothing)
{
    remember("CampaignName=WINTER passage");
    open();
    choose(kSquadron, kLanterns);
    m_Menu.type(kUnitName, L"Lamplighters");
    // Picks the row that each list already has. Choosing a squadron normally overwrites the unit
    // name, so the typed "Lamplighters" would be lost if the same row counted as a change.
    for (const int id : {kCampaign, kAircraft, kTextureSet, kService, kSquadron})
        EXPECT_TRUE(m_Menu.chooseRow(id, list(id).selectedRow));

    // The step to Lanterns is a real change and still needs no refresh.
    EXPECT_THAT(m_Menu.transitions, IsEmpty());
    const CampaignStartSettings settings = start();
    EXPECT_STREQ(settings.playerUnit, L"Lamplighters");
    EXPECT_EQ(settings.squadron, 2);
    // One entry means that the campaign was selected a single time, on opening. Neither choosing
    // it again nor starting selects it anew, and the spelling from the options is passed on
    // although its case differs.
    EXPECT_THAT(m_Campaigns.selections, ElementsAre(L"WINTER passage"));
}

TEST_F(CampaignScreen, AServiceFollowsTheCampaignsDate)
{
    // The stored service fits the date of Winter Passage. Ember Coast starts in 1981, when the
    // republic's air force stands in its place.
    remember("AircraftType=Skerry\nPlayerService=CorvaneRoyal");
    open();
    EXPECT_EQ(shown(kService), L"Royal Corvane Air Force");
    choose(kCampaign, L"Ember Coast");
    EXPECT_EQ(shown(kService), kCorvane);
    choose(kCampaign, L"Quiet Frontier");
    EXPECT_THAT(list(kForce).rows, ElementsAre(L"Defenders", L"Attackers"));
}

TEST_F(CampaignScreen, WithoutTheStoredCampaignTheFirstIsShownAndIsAlsoTheOneThatStarts)
{
    // If case were ignored in sorting, "dusk" would come before "Ember Coast" and be the first
    // row.
    m_Campaigns.campaigns.push_back({L"dusk", {2000, 1, 1}});
    // A date that differs from every expected one shows that the service and the start date come
    // from Ember Coast and not from what the mission side held before.
    m_Mission.startDate = {1950, 1, 1};
    remember("CampaignName=\nAircraftType=Skerry\nPlayerService=CorvaneRoyal");
    open();
    EXPECT_THAT(list(kCampaign).rows, ElementsAre(L"Ember Coast", L"Quiet Frontier", L"Winter Passage", L"dusk"));
    EXPECT_EQ(shown(kService), kCorvane);
    EXPECT_EQ(start().startDate.year, 1981);
    EXPECT_EQ(m_Campaigns.selections.back(), L"Ember Coast");
}

TEST_F(CampaignScreen, AStoredAircraftGetsARowWhenItExistsAtAll)
{
    remember("AircraftType=Dunlin");
    open();
    EXPECT_THAT(list(kAircraft).rows, ElementsAre(L"KV-4 Harrow", L"KV-16 Skerry", L"DT-9 Dunlin"));
    EXPECT_STREQ(start().aircraftType, L"Dunlin");
    // Closing comes before the new options are written, so nothing the old screen stores on its
    // way out can replace them.
    close();

    remember("AircraftType=Uninstalled");
    open();
    EXPECT_THAT(list(kAircraft).rows, ElementsAre(L"KV-4 Harrow", L"KV-16 Skerry"));
    // An aircraft that does not exist gets no row, and the first row is used instead.
    EXPECT_STREQ(start().aircraftType, L"Harrow");
}

TEST_F(CampaignScreen, ACampaignUnitsNameGivesItsSquadronWhateverTheServiceIsCalled)
{
    remember("PlayerUnit=convoy ESCORT");
    open();
    EXPECT_EQ(shown(kSquadron), kGannets);
    close();

    // The service name holds printf conversions. It also forms part of a section name,
    // "100%s%nUnit001", so using it as a format anywhere on the way would lose the match.
    m_Mission.services[0].name = L"100%s%n";
    m_Objects.aircraftTypes.types[1].record.ini->iniSetString(L"TextureSet001", L"Nation", L"100%s%n");
    writeFile("PilotData/SquadronList.ini", "[Squadron001]\nName=S\nDisplayName=Odd Ones\nNation=100%s%n\n");
    // The lookup runs from the usual unit, Night Owls, to squadron S and from there to its display
    // name in the squadron list. The service, the texture set, the squadron and this section must
    // all carry the same nation for it to succeed.
    writeFile("Campaigns/WinterPassage.ini", "[100%s%nUnit001]\nUnitName=Night Owls\nSquadron=S\n");
    remember("PlayerService=100%s%n");
    open();
    EXPECT_EQ(shown(kSquadron), L"Odd Ones");
}

TEST_F(CampaignScreen, MercenaryFundsAreKeptWithinBounds)
{
    open();
    // A regular unit has no funds to set, so the field refuses input until Mercenaries is chosen.
    EXPECT_FALSE(m_Menu.type(kFunds, L"500"));
    choose(kMercenary, L"Mercenaries");
    EXPECT_EQ(start().mercenaryFunds, 10'000);

    // Digits at the start count and the rest is ignored, so "plenty" reads as 0 and is raised to
    // 100. 4294967396 is 2^32 + 100: cut to 32 bits it would pass as a valid 100, but it has to
    // end at the upper bound.
    const std::pair<const wchar_t*, int> cases[] = {{L"50", 100},
                                                    {L"plenty", 100},
                                                    {L"250000 crowns", 250'000},
                                                    {L"99999999", 10'000'000},
                                                    {L"4294967396", 10'000'000}};
    for (const auto& [text, funds] : cases) {
        ASSERT_TRUE(m_Menu.type(kFunds, text));
        EXPECT_EQ(start().mercenaryFunds, funds) << text;
    }
    choose(kMercenary, L"Regular unit");
    EXPECT_FALSE(m_Menu.screen.edit(kFunds).enabled);
    // The field still had a number typed into it, but a regular unit starts with 0.
    EXPECT_EQ(start().mercenaryFunds, 0);
}

TEST_F(CampaignScreen, TheProposedSaveNameNeverLeadsToAnExistingFile)
{
    writeCatalog(L"Saves.CAT", {{L"Ilka 2.SAV", "saved"}});
    // Number 2 is taken inside a catalog and not on disk, so the search for a free name has to
    // cover both.
    ASSERT_TRUE(g_Binding.files->fmgOpenCatalog(L"Saves.CAT", kPriorityFixed));
    // With "%s" the first round takes 1, and the next skips 2 for 3. The second format has
    // conversions without a value, which leave nothing behind, so it yields "Ilka" again and goes
    // on at 4. The accented letter becomes an underscore before the check for existing files, or
    // number 1 would be proposed twice.
    const std::pair<std::wstring, Texts> cases[] = {
        {L"%s", {L"Ilka 1.SAV", L"Ilka 3.SAV"}},
        {L"%s %s %n", {L"Ilka 4.SAV"}},
        {L"%s's caf\u00E9", {L"Ilka's caf_ 1.SAV", L"Ilka's caf_ 2.SAV"}},
        {L"%s Jr.", {L"Ilka Jr. 1.SAV", L"Ilka Jr. 2.SAV"}},
    };
    open();
    for (const auto& [format, files] : cases) {
        m_Texts.set(L"CampaignSavePopup.str", L"CAMPAIGN_SAVENAME_FORMAT", format);
        for (const std::wstring& file : files) {
            start(PopupAnswer::acceptProposal());
            EXPECT_EQ(m_Campaigns.saves.back(), file);
            // The campaign fake just records the name, so the file is written here to make it
            // taken in the next round.
            writeFile(L"PilotData\\" + file, "saved");
        }
    }
}

TEST_F(CampaignScreen, ATypedSaveNameBecomesABareFileName)
{
    writeFile("PilotData/Taken.SAV", "saved");
    // Blanks at the ends go, and separators and colons become underscores, so no name can leave
    // the save folder. "nul" is a Windows device name and gets a prefix. A typed name may match an
    // existing file, unlike a proposed one. The longest result has 255 + 4 = 259 characters, which
    // fills a 260 character path buffer with its terminator.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L" My/Camp ", L"My_Camp.SAV"},
        {L"Taken", L"Taken.SAV"},
        {L"Old.SAV", L"Old.SAV.SAV"},
        {L"..\\Up", L".._Up.SAV"},
        {L"C:Root", L"C_Root.SAV"},
        {L"nul", L"_nul.SAV"},
        {std::wstring(259, L'x'), std::wstring(255, L'x') + L".SAV"},
    };
    open();
    for (const auto& [typed, file] : cases) {
        start(PopupAnswer::type(typed));
        EXPECT_EQ(m_Campaigns.saves.back(), file);
    }
}

TEST_F(CampaignScreen, ALayoutWithOnlyAStartButtonStartsTheStoredChoices)
{
    MenuScreen bare;
    bare.add<Button>(kStart);
    open(bare);
    // Reports changes for controls that this layout lacks. The calls go straight to the screen
    // code because the menu has no such controls to operate, and each must be harmless.
    for (int id = 0; id <= kStart; ++id)
        m_Menu.screen.code->mnuOnControlChanged(id);

    const CampaignStartSettings settings = start(PopupAnswer::acceptProposal());
    EXPECT_THAT((Texts{settings.campaignName, settings.aircraftType, settings.playerService, settings.playerUnit}),
                ElementsAre(L"Winter Passage", L"Harrow", L"Aldmere", L"Night Owls"));
    EXPECT_EQ(settings.difficulty, CampaignDifficulty::Normal);
}

TEST_F(CampaignScreen, WithoutAnInterfaceThatItNeedsThereIsNoScreen)
{
    const std::string options = readFile(L"Options.ini");
    // The optional DSP and VER have to stay last. A screen that opens rewrites the options file,
    // and after that the comparison with the text read at the start would fail for an interface
    // that is needed.
    for (const wchar_t* code : {L"CPE", L"MSN", L"MMG", L"TXT", L"OBJ", L"OPT", L"MNU", L"DSP", L"VER"}) {
        SCOPED_TRACE(testing::PrintToString(code));
        // The plain pointer outlives the temporary reference, so the same object can be registered
        // again at the end of the round.
        void* object = InterfaceRef<char>{code}.get();
        g_InterfaceManager.intUnregisterInterface(code);
        open();
        const bool isNeeded = strView(code) != L"DSP" && strView(code) != L"VER";
        EXPECT_EQ(m_Menu.screen.code == nullptr, isNeeded);
        close();
        EXPECT_THAT(heldInterfaces(), IsEmpty());
        EXPECT_EQ(readFile(L"Options.ini") == options, isNeeded);
        // Puts the interface back so that the next round lacks just one.
        g_InterfaceManager.intRegisterInterface(code, object, nullptr);
    }
}

} // namespace
