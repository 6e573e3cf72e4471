#include "plugins/campaign/lists/aircraft_list.h"
#include "plugins/campaign/lists/ground_object_list.h"
#include "plugins/campaign/lists/loadout_list.h"
#include "plugins/campaign/lists/service_list.h"
#include "plugins/campaign/lists/squadron_list.h"
#include "plugins/campaign/lists/terrain_list.h"
#include "plugins/campaign/lists/texture_sets.h"
#include "tests/plugins/campaign/campaign_test.h"
#include "tests/support/ini_text.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

// In the sample world.
constexpr int kSkerry = 0;
constexpr int kHarrow = 1;
constexpr int kDunlin = 2;
// Service ids count from 1, so a service sits at its id less one in m_Mission.services, and row id
// 0 belongs to "None". The aircraft numbers above are plain indices that start at 0.
constexpr int kAldmere = 1;
constexpr int kCorvaneRoyal = 2;
constexpr int kCorvaneRepublic = 3;

class MenuLists : public CampaignTest
{
protected:
    /// Empties the control and returns its rows, each as "text=id" when it has an id.
    Texts takeRows()
    {
        Texts rows = m_Control.rows;
        // Ids are paired with rows from the top. A row beyond the last id keeps its bare text,
        // while an id beyond the last row makes at() throw, so surplus ids cannot go unnoticed.
        for (size_t row = 0; const int id : m_Ids)
            rows.at(row++) += L"=" + std::to_wstring(id);
        m_Control.mnuClear();
        m_Ids.lstClear();
        return rows;
    }

    standin::List m_Control;
    RowIds m_Ids;
    // Begins with a text of its own, so that a lookup that finds nothing can be seen to leave the
    // caller's buffer alone.
    FixedText<32> m_Name{L"untouched"};
};

// Each case gives names in their expected order. "K-4" precedes "K-16" because both start with
// "K-" and 4 is below 16, and "ka-7" shows that this comparison of beginnings ignores case. "B10"
// precedes "a2" because the beginnings differ and the code unit of B is the smaller. The long N
// numbers exceed 64 bits, so an order that relied on such an integer would fail here.
TEST(MenuRows, NaturalOrderGoesByTheFirstNumberWhenWhatPrecedesItIsTheSame)
{
    const Texts cases[] = {
        {L"K-4", L"K-16", L"K-104"},
        {L"ka-7", L"Ka-27"},
        {L"KaV-21", L"Kav-21b"},
        {L"K-007", L"K-10"},
        {L"K10", L"Ka2", L"Zed", L"alpha"},
        {L"B10", L"a2"},
        {L"N9", L"N99999999999999999999", L"N100000000000000000000"},
    };
    for (const Texts& ordered : cases) {
        Texts given = ordered;
        // next_permutation reports false once it wraps round to sorted order, so only a sorted
        // start makes the loop visit every permutation: six for three names, 24 for four.
        std::ranges::sort(given);
        do {
            SortedRows rows;
            for (const std::wstring& name : given)
                mnuInsertNaturalSorted(rows, name.c_str(), 0);
            Texts names;
            std::ranges::transform(rows, std::back_inserter(names), &Row::name);
            EXPECT_EQ(names, ordered);
        } while (std::ranges::next_permutation(given).found);
    }
}

TEST(MenuRows, EqualNamesFollowEachOtherOrAreDropped)
{
    SortedRows all;
    SortedRows unique;
    // The id advances for the null name too, although that adds no row, which is why the last "B"
    // carries 3. The natural insertion puts it behind the equal "B" with id 1, and the other
    // insertion drops it. "b" is a different name and comes after both.
    for (int id = 0; const wchar_t* name : {L"b", L"B", static_cast<const wchar_t*>(nullptr), L"B"}) {
        mnuInsertNaturalSorted(all, name, id);
        mnuInsertSorted(unique, name, id++);
    }
    EXPECT_THAT(all, ElementsAre(FieldsAre(L"B", 1), FieldsAre(L"B", 3), FieldsAre(L"b", 0)));
    EXPECT_THAT(unique, ElementsAre(FieldsAre(L"B", 1), FieldsAre(L"b", 0)));
}

TEST_F(MenuLists, AircraftAreFiltered)
{
    auto& types = m_Objects.aircraftTypes.types;
    // A type without a record, which no case below may list, not even the one with an empty
    // filter.
    m_Objects.aircraftTypes.add(L"Ghost", L"No record").hasRecord = false;
    types[kSkerry].serviceIds = {kCorvaneRoyal};
    types[kSkerry].record.firstPeriod = {{1970, 5, 10}, {1975, 1, 1}};
    // This type is not given hasSecondPeriod, so the range must not count. It covers 9 May 1970,
    // yet the case for that day lists the Dunlin alone.
    types[kSkerry].record.secondPeriod = {{1960, 1, 1}, {1990, 1, 1}};
    types[kHarrow].record.flags = AircraftFlag::CarrierCapable;
    types[kHarrow].record.firstPeriod = {{1980, 1, 1}, {1982, 1, 1}};
    types[kHarrow].record.secondPeriod = {{1971, 1, 1}, {1972, 1, 1}};
    types[kHarrow].record.hasSecondPeriod = 1;
    types[kDunlin].record.firstPeriod = {{1950, 1, 1}, {1951, 1, 1}};
    types[kDunlin].record.secondPeriod = {{1952, 1, 1}, {1970, 5, 9}};
    types[kDunlin].record.hasSecondPeriod = 1;

    const std::wstring dunlin = L"DT-9 Dunlin=2", harrow = L"KV-4 Harrow=1", skerry = L"KV-16 Skerry=0";
    // The last day of a period still counts: the Dunlin is listed on 9 May 1970 and the Skerry on
    // 1 January 1975, but not a day later. The Harrow's periods are 1980 to 1982 and 1971 to 1972,
    // and it is expected in 1975 as well, in the gap between them.
    const std::pair<AircraftFilter, Texts> cases[] = {
        {{}, {dunlin, harrow, skerry}},
        {{.flyableOnly = true}, {harrow, skerry}},
        {{.serviceId = kCorvaneRoyal}, {skerry}},
        {{.carrierCapableOnly = true}, {harrow}},
        {{.date = {1970, 5, 9}}, {dunlin}},
        {{.date = {1970, 5, 10}}, {skerry}},
        {{.date = {1975, 1, 1}}, {harrow, skerry}},
        {{.date = {1975, 1, 2}}, {harrow}},
    };
    for (const auto& [filter, rows] : cases) {
        mnuFillAircraftList(m_Control, m_Ids, filter);
        EXPECT_EQ(takeRows(), rows);
    }
}

TEST_F(MenuLists, ASelectionGoesByIdAndFallsBackToTheFirstRow)
{
    EXPECT_EQ(mnuSelectAircraftById(m_Control, m_Ids, kHarrow), kNoRowId);
    // Leaves the Harrow in row 0 and the Skerry in row 1, with no row selected, so the next call
    // has no id to return.
    mnuFillAircraftList(m_Control, m_Ids, {.flyableOnly = true});
    EXPECT_EQ(mnuGetSelectedAircraft(m_Control, m_Ids, m_Name), kNoRowId);
    EXPECT_EQ(m_Name.view(), L"untouched");

    EXPECT_EQ(mnuSelectAircraftByType(m_Control, m_Ids, L"Skerry"), kSkerry);
    EXPECT_EQ(m_Control.selectedRow, 1);
    // The Dunlin is not among the flyable types listed, so the selection falls to row 0 and the
    // return value is the Harrow's id, not the one asked for.
    EXPECT_EQ(mnuSelectAircraftById(m_Control, m_Ids, kDunlin), kHarrow);
    EXPECT_EQ(mnuGetSelectedAircraft(m_Control, m_Ids, m_Name), kHarrow);
    EXPECT_EQ(m_Name.view(), L"Harrow");

    m_Control.mnuAddText(L"A row without an id");
    // The control now has three rows but there are still two ids, so row 2 must be caught before
    // the ids are indexed with it.
    m_Control.selectedRow = 2;
    EXPECT_EQ(mnuGetSelectedAircraft(m_Control, m_Ids), kNoRowId);
}

TEST_F(MenuLists, ServicesAreThoseActiveAtTheDate)
{
    // Shares its display name with service 4. One row of that name is expected, and it keeps id 4.
    m_Mission.services.push_back({.name = L"Twin", .displayName = L"Drevny Air Guard"});
    ++m_Mission.extraServiceCount;
    // Affects only the fill limited to mission services: the first list still has Aldmere, the
    // second does not.
    m_Mission.services[kAldmere - 1].passesFilter = false;

    mnuFillServiceList(m_Control, m_Ids, {.date = {1968, 1, 1}, .withExtraServices = true});
    EXPECT_THAT(takeRows(), ElementsAre(L"None=0", L"Aldmere Fleet Air Arm=1", L"Drevny Air Guard=4",
                                        L"Free Companies=5", L"Royal Corvane Air Force=2"));

    mnuFillServiceList(m_Control, m_Ids, {.date = {1981, 1, 1}, .missionServicesOnly = true});
    m_Control.selectedRow = 2;
    EXPECT_EQ(mnuGetSelectedService(m_Control, m_Ids, m_Name), 4);
    EXPECT_EQ(m_Name.view(), L"Drevny");
    EXPECT_THAT(takeRows(), ElementsAre(L"None=0", L"Corvane Republic Air Force=3", L"Drevny Air Guard=4"));

    m_Mission.startDate = {1981, 1, 1};
    // Asked for service 2 with a start date in 1981, the function adds service 3, so a row's id
    // may differ from the id passed in.
    mnuAddServiceRow(m_Control, m_Ids, kCorvaneRoyal);
    EXPECT_THAT(takeRows(), ElementsAre(L"Corvane Republic Air Force=3"));
}

TEST_F(MenuLists, SquadronsShowTheirDisplayNamesInTheOrderOfTheirNames)
{
    // Covers a nation in other letter case, a squadron without a display name, and a section 005
    // that must stay unread because 004 is missing.
    writeFile("PilotData/SquadronList.ini", "[Squadron001]\nName=S10\nDisplayName=First\nNation=aldmere\n"
                                            "[Squadron002]\nName=S9\nDisplayName=Second\nNation=Aldmere\n"
                                            "[Squadron003]\nName=S1\nNation=Drevny\n"
                                            "[Squadron005]\nName=S2\nDisplayName=Behind a gap\nNation=Aldmere\n");
    mnuFillSquadronList(m_Control, m_Ids, kAldmere);
    // Sorted by the hidden names, where S9 comes before S10, so "Second" precedes "First". The
    // list of names below keeps the order of the sections instead and carries no ids.
    EXPECT_THAT(takeRows(), ElementsAre(L"None=0", L"Second=2", L"First=1"));
    mnuFillSquadronNames(m_Control);
    EXPECT_THAT(takeRows(), ElementsAre(L"None", L"First", L"Second", L""));
    // Numbers 0 and 4 lie outside the three squadrons read, so they return false and must add no
    // row.
    for (int number = 0; number <= 4; ++number)
        EXPECT_EQ(mnuShowSquadronName(m_Control, number), number >= 1 && number <= 3);
    EXPECT_THAT(takeRows(), ElementsAre(L"First", L"Second", L""));
    EXPECT_EQ(std::filesystem::current_path(), m_Scratch.path());

    mnuSquadronListClass squadrons;
    squadrons.mnuLoad();
    EXPECT_EQ(squadrons.mnuFindByName(L"s1"), 3);
    EXPECT_EQ(squadrons.mnuFindByName(L"S2"), kNoSquadron);
    EXPECT_EQ(squadrons.mnuFindByDisplayName(L"SECOND"), 2);
    // Squadron 3 has no display name, but an empty search text must not find it.
    EXPECT_EQ(squadrons.mnuFindByDisplayName(L""), kNoSquadron);
    EXPECT_STREQ(squadrons.mnuGetName(1), L"S10");
    EXPECT_STREQ(squadrons.mnuGetDisplayName(2), L"Second");
    EXPECT_EQ(squadrons.mnuGetName(0), nullptr);
    EXPECT_EQ(squadrons.mnuGetDisplayName(4), nullptr);
}

TEST_F(MenuLists, TextureSetsAndTheirOwners)
{
    iniFileClass& harrow = *m_Objects.aircraftTypes.types[kHarrow].record.ini;
    // Gives a fifth section a nation and nothing else. The list below still ends at index 3.
    harrow.iniSetString(L"TextureSet005", L"Nation", L"Aldmere");
    // Names a squadron for the set with index 2, since sections count from 1 and indices from 0.
    // The owner expected below is the generic service without a squadron, so this entry alone
    // assigns none.
    harrow.iniSetString(L"TextureSet003", L"Squadron", L"Aldmere12");

    mnuFillTextureSetList(m_Control, m_Ids, kHarrow);
    EXPECT_THAT(takeRows(), ElementsAre(L"Bare Metal=2", L"Display Team=3", L"Fleet Grey=0", L"Gannets Anniversary=1"));
    mnuFillNationTextureSets(m_Control, m_Ids, kSkerry, kCorvaneRoyal);
    EXPECT_THAT(takeRows(), ElementsAre(L"Highland Green=1"));
    mnuFillTextureSetList(m_Control, m_Ids, kNoObjectType);
    EXPECT_THAT(takeRows(), IsEmpty());

    // Ownership follows the start date: the Skerry's set 1 was listed for the royal service above,
    // and in 1981 its owner is the republic.
    m_Mission.startDate = {1981, 1, 1};
    EXPECT_THAT(mnuGetTextureSetOwner(kHarrow, 1), FieldsAre(kAldmere, 1));
    EXPECT_THAT(mnuGetTextureSetOwner(kHarrow, 2), FieldsAre(kGenericService, kNoSquadron));
    EXPECT_THAT(mnuGetTextureSetOwner(kHarrow, 3), FieldsAre(kAldmere, kNoSquadron));
    EXPECT_THAT(mnuGetTextureSetOwner(kSkerry, 0), FieldsAre(kNoService, kNoSquadron));
    EXPECT_THAT(mnuGetTextureSetOwner(kSkerry, 1), FieldsAre(kCorvaneRepublic, kNoSquadron));
}

TEST_F(MenuLists, BoardNumbersAreTheLinesOfTheSetsListOrPlainNumbers)
{
    writeFile("Objects/Aircraft/Harrow/FleetGrey/numbers.lst", "A0\r\nA1\r\nA2\r\n");
    writeFile("Objects/Aircraft/Skerry/numbers.lst", "S0");
    // Lines of a list count from 0, so 1 to 50 yields A1 and A2, and a range past the end or below
    // 0 is cut to the lines there are. The Harrow's set 1 has no list and gets plain numbers,
    // which stop at 99 even when the range runs to INT_MAX.
    const struct
    {
        int aircraft, set, first, last;
        Texts rows;
    } cases[] = {
        {kHarrow, 0, 1, 50, {L"None", L"A1", L"A2"}},
        {kHarrow, 0, 10, 12, {L"None"}},
        {kHarrow, 1, 10, 12, {L"None", L"10", L"11", L"12"}},
        {kHarrow, 1, 99, INT_MAX, {L"None", L"99"}},
        {kSkerry, 0, -5, 5, {L"None", L"S0"}},
        {kNoObjectType, 0, 0, 5, {L"None"}},
    };
    for (const auto& [aircraft, set, first, last, rows] : cases) {
        mnuFillBoardNumbers(m_Control, aircraft, set, first, last);
        EXPECT_EQ(takeRows(), rows);
    }

    // Each call adds one row. -1 and 3 lie outside the three lines and give "None", as does 0 for
    // the set without a list.
    for (const int number : {-1, 2, 3})
        mnuGetBoardNumber(m_Control, kHarrow, 0, number);
    mnuGetBoardNumber(m_Control, kHarrow, 1, 0);
    EXPECT_THAT(takeRows(), ElementsAre(L"None", L"A2", L"None", L"None"));
}

TEST_F(MenuLists, OnlyLoadoutsThatCarrySomethingAreListed)
{
    // Entries 1 to 32 decide whether a loadout carries something: "Strike" counts through its
    // 32nd, while "Clean" has a quantity only in a 33rd and is left out.
    writeFile("Loadout.ini", "[Strike]\nLoadout[01].Quantity=0\nLoadout[32].Quantity=2\n"
                             "[Clean]\nLoadout[01].Quantity=0\nLoadout[33].Quantity=1\n"
                             "[Escort]\nLoadout[01].Quantity=4\n");
    m_Objects.aircraftTypes.types[kHarrow].loadoutFile = L"Loadout.ini";
    mnuFillLoadoutList(m_Control, kHarrow);
    EXPECT_THAT(m_Control.rows, ElementsAre(L"None", L"Strike", L"Escort"));

    // The number is the loadout's place in the file, not its row: "Escort" is 2 in the file
    // because the unlisted "Clean" is 1. The next two calls name loadouts that do not exist and
    // leave the selection as it is.
    mnuSelectAircraftLoadout(m_Control, kHarrow, 2);
    mnuSelectAircraftLoadout(m_Control, kHarrow, 3);
    mnuSelectAircraftLoadout(m_Control, kSkerry, 0);
    EXPECT_EQ(m_Control.selectedText(), L"Escort");
    EXPECT_EQ(mnuGetSelectedAircraftLoadout(m_Control, kHarrow), 2);
    EXPECT_EQ(mnuGetSelectedAircraftLoadout(m_Control, kSkerry), kNoLoadout);
    // "Clean" exists but has no row, so here the selection is cleared.
    mnuSelectAircraftLoadout(m_Control, kHarrow, 1);
    EXPECT_EQ(m_Control.selectedRow, kNoRow);
    m_Control.selectedRow = 0;
    EXPECT_EQ(mnuGetSelectedAircraftLoadout(m_Control, kHarrow), kNoLoadout);

    takeRows();
    mnuFillLoadoutList(m_Control, kSkerry);
    EXPECT_THAT(takeRows(), ElementsAre(L"None"));
}

TEST_F(MenuLists, GroundObjectsAreFilteredAndHaveTextureSets)
{
    iniFileClass data = iniFrom("[TextureSet001]\nName=Winter\nNation=Aldmere\n[TextureSet002]\nName=Desert\n");
    standin::GroundObjectList& types = m_Objects.groundObjectTypes;
    GroundObjectRecord& radar = types.add(L"Radar", L"R-12").record;
    radar.flags = GroundObjectFlag::Stationary;
    radar.category = GroundCategory::MissileRadar;
    GroundObjectRecord& gun = types.add(L"Gun", L"R-2").record;
    gun.flags = GroundObjectFlag::Marked;
    // The record only points to the test's own data, which must live as long as the list functions
    // read it.
    gun.ini = &data;
    types.add(L"Ghost", L"No record").hasRecord = false;

    const std::pair<int, Texts> cases[] = {{0, {L"R-2=1", L"R-12=0"}}, {1, {L"R-2=1"}}, {2, {L"R-12=0"}}, {3, {}}};
    for (const auto& [filter, rows] : cases) {
        mnuFillGroundObjectList(m_Control, m_Ids, GroundObjectFilter{filter});
        EXPECT_EQ(takeRows(), rows);
    }
    mnuFillGroundObjectCategory(m_Control, m_Ids, GroundCategory::MissileRadar);
    EXPECT_THAT(takeRows(), ElementsAre(L"R-12=0"));
    mnuFillMarkedGroundObjects(m_Control, m_Ids);
    m_Control.selectedRow = 0;
    EXPECT_EQ(mnuGetSelectedGroundObject(m_Control, m_Ids, m_Name), 1);
    EXPECT_EQ(m_Name.view(), L"Gun");
    EXPECT_THAT(takeRows(), ElementsAre(L"R-2=1"));

    // These fills add to the control without emptying it, so the rows of all three types pile up.
    for (const int index : {0, 1, 2})
        mnuFillGroundTextureSetList(m_Control, index);
    EXPECT_THAT(takeRows(), ElementsAre(L"None", L"Winter", L"Desert", L"None"));
    EXPECT_EQ(mnuGetGroundTextureSetService(1, 0), kAldmere);
    EXPECT_EQ(mnuGetGroundTextureSetService(1, 1), kNoService);
}

TEST_F(MenuLists, TerrainsGoByCodeUnits)
{
    // Terrains sort by plain code units, so "Range 10" precedes "Range 9", unlike aircraft. Equal
    // names both stay, the one without a display name is skipped, and ids remain indices into this
    // list, gaps included.
    m_Terrain.installed = {{L"Nine", L"Range 9"}, {L"Broken", L""}, {L"Ten", L"Range 10"}, {L"Test", L"Range 10"}};
    m_Terrain.installed[3].info.marked = 1;
    mnuFillTerrainList(m_Control, m_Ids, true);
    EXPECT_THAT(takeRows(), ElementsAre(L"Range 10=2", L"Range 10=3", L"Range 9=0"));

    mnuFillTerrainList(m_Control, m_Ids, false);
    // "Test" is marked and therefore missing from this list, so the first row, id 2, is selected
    // instead.
    EXPECT_EQ(mnuSelectTerrainByKey(m_Control, m_Ids, L"Test"), 2);
    EXPECT_EQ(mnuSelectTerrainByKey(m_Control, m_Ids, L"Nine"), 0);
    EXPECT_EQ(mnuGetSelectedTerrain(m_Control, m_Ids, m_Name), 0);
    EXPECT_EQ(m_Name.view(), L"Nine");
}

} // namespace
