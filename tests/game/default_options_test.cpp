/*
 * Checks how an options file is completed with defaults and how the proposals for a new pilot and
 * display mode are worked out. The first two tests run in the CoreTest fixture and pass an options
 * object through appWriteDefaultOptions, then look at the file or at the object. The last two need
 * no fixture, since those functions depend on their arguments alone.
 */
#include "game/default_options.h"
#include "game/option_proposals.h"
#include "tests/support/core_test.h"
#include "tests/support/ini_text.h"

using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using DefaultOptions = CoreTest;

TEST_F(DefaultOptions, AnExistingFileKeepsItsValuesAndLosesTheObsoleteKeys)
{
    iniFileClass options = iniFrom("[Mods]\nModsEnabled=0\nOwn=kept\n"
                                   "[Pilot]\nFirstName=Ida\n"
                                   "[SingleMission]\nMissionYear=1972\nStartYear=1965\n"
                                   "[DogfightHost]\nMissionYear=1972\n"
                                   "[CoopMission]\nMissionYear=1972\n",
                                   {.writeDefaults = true});
    ASSERT_TRUE(appWriteDefaultOptions(options, L"D:\\Mods", {.aircraft = L"Petrel", .terrain = L"Skerries"}));

    // A second object reads the file by name, so the checks see what was saved and not what the
    // first object holds in memory.
    const std::wstring saved = iniSummary(iniFileClass{L"test.ini"});
    EXPECT_THAT(saved, testing::StartsWith(L"[Mods] ModsEnabled=FALSE Own=kept Directory=D:\\Mods Editors=Vantorel "
                                           L"[Pilot] FirstName=Ida LastName=Pilot Callsign=Tomcat Service=USN "
                                           L"[SingleMission] StartYear=1965 AircraftType=Petrel Service=USN "
                                           L"MissionMap=Skerries "));
    // The search covers the whole summary, so the key has to be gone from all three sections that
    // held it.
    EXPECT_THAT(saved, Not(HasSubstr(L"MissionYear")));
    EXPECT_THAT(saved, Not(HasSubstr(L"F-14A")));
    EXPECT_THAT(saved, Not(HasSubstr(L"MissionMap= ")));
}

TEST_F(DefaultOptions, AFileThatCannotBeSavedStillHasItsOptions)
{
    // The folder Missing does not exist, so saving fails, yet the defaults must already be in the
    // object.
    iniFileClass options{L"Missing\\Options.ini", {.writeDefaults = true}};
    EXPECT_FALSE(appWriteDefaultOptions(options, L"", {}));
    EXPECT_EQ(options.iniGetInt(L"SoundOptions", L"MusicVolume"), 75);
}

TEST(OptionProposals, ThePilotIsNamedAfterTheUser)
{
    const struct
    {
        const wchar_t* user;
        const wchar_t* first;
        const wchar_t* last;
    } cases[] = {
        {L"Ida Marie Lund", L"Ida Marie", L"Lund"},
        {L"  Ida   Lund ", L"Ida", L"Lund"},
        {L" ida ", L"ida", L"Pilot"},
        {L"  ", L"Ace", L"Pilot"},
        {nullptr, L"Ace", L"Pilot"},
    };
    // The last word becomes the last name and the words before it the first name. A single word is
    // a first name and gets the default last name, while a blank or null user gives both defaults.
    for (const auto& [user, first, last] : cases) {
        EXPECT_STREQ(appProposePilotName(user).first, first);
        EXPECT_STREQ(appProposePilotName(user).last, last);
    }
}

TEST(OptionProposals, TheDisplayModeFollowsTheScreen)
{
    // Larger screens are scaled to a width of 1280: 1680 x 1050 gives 1050 * 1280 / 1680 = 800.
    // The third field is not the exact quotient: 1280 / 768 is about 1.667 but is expected as 1.6.
    EXPECT_THAT(appProposeDisplayMode(1920, 1080), FieldsAre(1280, 720, 1.7777778f));
    EXPECT_THAT(appProposeDisplayMode(1680, 1050), FieldsAre(1280, 800, 1.6f));
    EXPECT_THAT(appProposeDisplayMode(1600, 1200), FieldsAre(1280, 960, 1.333f));
    EXPECT_THAT(appProposeDisplayMode(1600, 1280), FieldsAre(1280, 1024, 1.25f));
    EXPECT_THAT(appProposeDisplayMode(1280, 768), FieldsAre(1280, 768, 1.6f));
    EXPECT_THAT(appProposeDisplayMode(1024, 768), FieldsAre(1024, 768, 1.333f));
}

} // namespace
