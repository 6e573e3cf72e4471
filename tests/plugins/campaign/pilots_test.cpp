/*
 * Follows pilots through their two stores: the roster PilotList.ini, with a numbered section per
 * pilot and the current pilot's id, and one .plt file each. The tests build both by hand, call the
 * functions that select, read, write, create, delete and validate, and then read the disk again.
 * Many of them check that roster and files stay in step when one cannot be written. Some hold a
 * BorrowedRoster, which keeps the roster in memory across calls, so that a change not undone there
 * would show up in a later save.
 */
#include "core/files/file_manager_interface.h"
#include "plugins/campaign/pilots/current_pilot.h"
#include "plugins/campaign/pilots/pilot_folder.h"
#include "plugins/campaign/pilots/pilot_list.h"
#include "plugins/campaign/pilots/pilots.h"
#include "plugins/campaign/pilots/roster.h"
#include "tests/plugins/campaign/campaign_test.h"
#include "tests/plugins/campaign/pilot_bytes.h"
#include "tests/support/catalogs.h"
#include "tests/support/ini_text.h"

using testing::ElementsAre;

namespace {

const std::filesystem::path kFolder = L"PilotData";

/// No other program can open the file while the result lives.
UniqueHandle lockFile(const std::filesystem::path& path)
{
    // Share mode 0 refuses others even reading, as a backup program might.
    return UniqueHandle{CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
}

class Pilots : public CampaignTest
{
protected:
    // The default pilot is built from these options, hence the "Ace Pilot" in several results.
    Pilots() { useOptions("[Pilot]\nLastName=Pilot\nFirstName=Ace\nCallsign=Wren\nService=Aldmere\n"); }

    struct Pilot
    {
        std::optional<int> id;
        std::string name; ///< the display name, the first name and, unless that is given, the file name
        // Copies the name declared before it unless a test gives one, so two pilots can share a
        // display name or a file.
        std::string fileName = name;
    };

    /// Each pilot gets a file, and all earlier pilot files go.
    static void makeRoster(std::optional<int> current, const std::vector<Pilot>& pilots)
    {
        for (const std::wstring& file : pilotFiles())
            remove(kFolder / file);
        std::string text = current ? "[CurrentPilot]\nPilotID=" + std::to_string(*current) + "\n" : "";
        for (int number = 1; const auto& [id, name, fileName] : pilots) {
            // Sections count from 1 without gaps. The number is padded by hand, which holds for up
            // to nine pilots.
            text += "[Pilot00" + std::to_string(number++) + "]\nDisplayName=" + name + "\nFilename=" + fileName + "\n";
            text += id ? "PilotID=" + std::to_string(*id) + "\n" : "";
            writeFile(kFolder / (fileName + ".plt"), pilotHeader(std::wstring{name.begin(), name.end()}));
        }
        writeFile(kFolder / L"PilotList.ini", text);
    }

    /// What is saved, as "name=id" for each pilot.
    static Texts savedPilots()
    {
        // Reads the file itself, so a change that exists only in memory does not appear.
        iniFileClass roster{(kFolder / L"PilotList.ini").c_str()};
        Texts pilots;
        for (int number = 1; number <= mnuCountPilots(roster); ++number)
            pilots.push_back(strFormat(L"%s=%d", mnuGetSectionDisplayName(roster, number).view(),
                                       mnuGetSectionPilotId(roster, number)));
        return pilots;
    }

    static Texts pilotFiles()
    {
        Texts files = listFolder(kFolder);
        std::erase_if(files, [](const std::wstring& name) { return name.ends_with(L".ini"); });
        return files;
    }

    standin::List m_Control;
};

TEST_F(Pilots, TheNextIdIsAboveAllOthers)
{
    // The next id is one above the highest, and 1 when no pilot has an id. INT_MAX has no
    // successor and is passed over, so in the last case the highest is 1 and the next 2.
    const std::pair<std::vector<Pilot>, int> cases[] = {
        {{}, 1}, {{{7, "A"}, {3, "B"}}, 8}, {{{{}, "A"}}, 1}, {{{INT_MAX, "A"}, {1, "B"}}, 2}};
    for (const auto& [pilots, next] : cases) {
        makeRoster({}, pilots);
        EXPECT_EQ(mnuGetNextPilotId(*BorrowedRoster{}), next);
    }
}

TEST_F(Pilots, APilotIsSelectedByIdOrName)
{
    makeRoster({}, {{5, "Ada"}, {1, "Bo"}, {9, "Bo"}});
    EXPECT_EQ(mnuGetCurrentPilotId(), kNoPilot);
    // With no current pilot the summary still shows one, and not the one in the first section.
    EXPECT_EQ(PilotSummary::ofCurrentPilot().firstName.view(), L"Bo");

    mnuSelectPilotById(9);
    EXPECT_EQ(mnuGetCurrentPilotId(), 9);
    // An unknown name or id does not keep the former choice but leaves no current pilot.
    mnuSelectPilotByName(L"Cy");
    EXPECT_EQ(mnuGetCurrentPilotId(), kNoPilot);
    // Case is ignored, and of the two pilots named Bo the one in the earlier section is taken.
    mnuSelectPilotByName(L"BO");
    EXPECT_EQ(mnuGetCurrentPilotId(), 1);
    mnuSelectPilotById(2);
    EXPECT_EQ(mnuGetCurrentPilotId(), kNoPilot);
}

TEST_F(Pilots, TheSummaryComesFromAHeaderOfAnyVersion)
{
    makeRoster(2, {{1, "Ada"}, {2, "Bo"}});
    // Loading a whole image refuses version 3, but the summary needs only the header and accepts
    // it.
    std::string header = patched(pilotHeader(L"Bodil", 0, 0, 3), 272, wideBytes(L"Drevny"));
    // Puts 11 to 15 at five scattered offsets, to show which places the summary values come from.
    for (int16_t value = 11; const size_t offset : {6, 660, 668, 674, 676})
        header = patched(header, offset, littleEndian(value++));
    writeFile(kFolder / L"Bo.plt", header);

    const PilotSummary summary = PilotSummary::ofCurrentPilot();
    EXPECT_EQ(summary.values, (std::array<int16_t, 16>{11, 0, 12, 13, 14, 15}));
    EXPECT_EQ(summary.service.view(), L"Drevny");
    EXPECT_EQ(summary.lastName.view(), L"Voss");
    // Room for three characters and the terminator, so both names are cut. The return value is the
    // first summary value, 11.
    wchar_t firstName[4], lastName[4];
    EXPECT_EQ(mnuGetCurrentPilotNames(firstName, lastName), 11);
    EXPECT_STREQ(firstName, L"Bod");
    EXPECT_STREQ(lastName, L"Vos");

    remove(kFolder / L"Bo.plt");
    EXPECT_TRUE(PilotSummary::ofCurrentPilot().firstName.empty());
}

TEST_F(Pilots, OnlyTheCurrentPilotsFileIsWritten)
{
    // No pilot has id 7. Reading then falls back to Ada, but writing must not, or it would
    // overwrite a pilot nobody selected.
    makeRoster(7, {{1, "Ada"}, {2, "Bo"}});
    PilotFile image;
    ASSERT_TRUE(mnuReadPilotFile(image));
    EXPECT_STREQ(image.header.firstName, L"Ada");
    strCopy(image.header.firstName, L"Cy");
    EXPECT_FALSE(mnuWritePilotFile(image));

    mnuSelectPilotById(2);
    ASSERT_TRUE(mnuReadPilotFile(image));
    strCopy(image.header.firstName, L"Cy");
    image.valueRecords = {{.text = L"Kills"}};
    EXPECT_TRUE(mnuWritePilotFile(image));
    EXPECT_TRUE(image.valueRecords.empty());
    // The write also renews the display name in the roster from the first and last name in the
    // header.
    EXPECT_THAT(savedPilots(), ElementsAre(L"Ada=1", L"Cy Voss=2"));
    EXPECT_EQ(readFile(kFolder / L"Ada.plt"), pilotHeader(L"Ada"));

    // The write took the records out of the image, so writing it again would lose them.
    strCopy(image.header.firstName, L"Di");
    EXPECT_FALSE(mnuWritePilotFile(image));
    // A header read alone does not make the image whole again, so the write is still refused. Only
    // the full read below brings the record back.
    mnuReadPilotHeader(image);
    EXPECT_FALSE(mnuWritePilotFile(image));
    EXPECT_THAT(savedPilots(), ElementsAre(L"Ada=1", L"Cy Voss=2"));
    ASSERT_TRUE(mnuReadPilotFile(image));
    EXPECT_EQ(image.valueRecords.size(), 1u);
}

TEST_F(Pilots, ANewPilotTakesTheNextSectionAndAFileNameThatIsFree)
{
    // The highest id is 5, so the search starts at 6. Pilot006 exists, Pilot007 exists but cannot
    // be opened, and Pilot008 has no file but is named in the roster, so 9 is the first number
    // free, and it serves as both id and file number.
    makeRoster(1, {{1, "Ada", "Pilot008"}, {5, "Bo"}});
    remove(kFolder / L"Pilot008.plt");
    writeFile(kFolder / L"Pilot006.plt", "a forgotten career");
    writeFile(kFolder / L"Pilot007.plt", "one that is being backed up");
    const UniqueHandle backup = lockFile(kFolder / L"Pilot007.plt");

    EXPECT_TRUE(mnuCreatePilot(L"Voss", L"Cy", L"Moth"));
    EXPECT_THAT(iniSummary(*BorrowedRoster{}),
                testing::EndsWith(L"[Pilot003] DisplayName=Cy Voss Filename=Pilot009.plt PilotID=9"));
    EXPECT_EQ(mnuGetCurrentPilotId(), 9);
    EXPECT_EQ(readFile(kFolder / L"Pilot009.plt"),
              patched(patched(pilotHeader(L"Cy"), 144, wideBytes(L"Moth")), 272, wideBytes(L"Aldmere")));
    EXPECT_EQ(readFile(kFolder / L"Pilot006.plt"), "a forgotten career");
}

TEST_F(Pilots, DeletingTakesTheCurrentPilotAndNoOther)
{
    // The first remaining pilot with an id becomes current, so B is passed over when it has none.
    // A file that another pilot also names is kept. When nobody is left, or the current id is
    // unknown or absent, the default pilot is created with the next id. An absent current id must
    // not match a pilot without one, which is why B survives the last case.
    const struct
    {
        const char* what;
        std::optional<int> current;
        std::vector<Pilot> before;
        int newCurrent;
        Texts after;
        Texts files;
    } cases[] = {
        {"one of three", 2, {{4, "A"}, {2, "B"}, {3, "C"}}, 4, {L"A=4", L"C=3"}, {L"A.plt", L"C.plt"}},
        {"before one without an id", 1, {{1, "A"}, {{}, "B"}, {3, "C"}}, 3, {L"B=-1", L"C=3"}, {L"B.plt", L"C.plt"}},
        {"a shared file", 1, {{1, "A"}, {2, "B", "A"}}, 2, {L"B=2"}, {L"A.plt"}},
        {"the last", 4, {{4, "A"}}, 1, {L"Ace Pilot=1"}, {L"Pilot001.plt"}},
        {"an unknown id", 9, {{1, "A"}}, 2, {L"A=1", L"Ace Pilot=2"}, {L"A.plt", L"Pilot002.plt"}},
        {"no id",
         {},
         {{1, "A"}, {{}, "B"}},
         2,
         {L"A=1", L"B=-1", L"Ace Pilot=2"},
         {L"A.plt", L"B.plt", L"Pilot002.plt"}},
    };
    for (const auto& [what, current, before, newCurrent, after, files] : cases) {
        SCOPED_TRACE(what);
        makeRoster(current, before);
        mnuDeleteCurrentPilot();
        EXPECT_EQ(mnuGetCurrentPilotId(), newCurrent);
        EXPECT_EQ(savedPilots(), after);
        EXPECT_EQ(pilotFiles(), files);
    }
}

TEST_F(Pilots, NoFileComesOrGoesWhileTheRosterCannotBeSaved)
{
    makeRoster(1, {{1, "Ada"}, {2, "Bo"}});
    const BorrowedRoster keptInMemory;
    const UniqueHandle backup = lockFile(kFolder / L"PilotList.ini");
    // The roster has to be saved before the file is removed; otherwise the saved roster would
    // still name Ada, whose file was gone.
    mnuDeleteCurrentPilot();
    EXPECT_FALSE(mnuCreateDefaultPilot());
    EXPECT_THAT(pilotFiles(), ElementsAre(L"Ada.plt", L"Bo.plt"));
}

TEST_F(Pilots, APilotWhoCouldNotBeCreatedIsNotSavedLater)
{
    makeRoster(2, {{1, "Ada"}, {2, "Bo"}});
    const BorrowedRoster keptInMemory;
    {
        const UniqueHandle backup = lockFile(kFolder / L"PilotList.ini");
        EXPECT_FALSE(mnuCreateDefaultPilot());
    }
    EXPECT_EQ(mnuGetCurrentPilotId(), 2);
    // Selecting saves the whole roster from memory, so a leftover section of the failed pilot
    // would reach the disk here.
    mnuSelectPilotById(1);
    EXPECT_THAT(savedPilots(), ElementsAre(L"Ada=1", L"Bo=2"));
}

TEST_F(Pilots, AChangeThatIsTakenBackLosesNoPilot)
{
    makeRoster(1, {{1, "Ada"}, {2, "Bo"}, {3, "Cy"}});
    const BorrowedRoster keptInMemory;
    {
        // The roster can be neither saved nor read.
        const UniqueHandle backup = lockFile(kFolder / L"PilotList.ini");
        // The deletion must be undone in memory, because the locked file cannot be read again to
        // restore it.
        mnuDeleteCurrentPilot();

        // Nor is there room left to rename a section.
        for (size_t length = 4096; length > 0; length /= 2) {
            // Ever shorter texts are set until even a single character is refused, which uses up
            // the room left in the roster.
            while (keptInMemory->iniSetString(L"Filler", L"Text", std::wstring(length, L'x').c_str()))
                ;
        }
        mnuDeleteCurrentPilot();
        // Gives validation a pilot to drop, which it can neither carry out nor save now.
        remove(kFolder / L"Ada.plt");
        mnuValidatePilotRoster();
    }
    // With the lock gone, this selection saves what memory holds. Ada is still in it although her
    // file was removed.
    mnuSelectPilotById(2);
    EXPECT_THAT(savedPilots(), ElementsAre(L"Ada=1", L"Bo=2", L"Cy=3"));
    EXPECT_THAT(pilotFiles(), ElementsAre(L"Bo.plt", L"Cy.plt"));
}

TEST_F(Pilots, ValidationDropsPilotsWithoutAValidFileAndClosesTheGaps)
{
    // New ids start at 9, above the 8 of the pilot who is dropped in the same pass, so the two
    // without an id get 9 and 10.
    makeRoster(1, {{1, "Good"}, {8, "Missing"}, {{}, "NoId"}, {3, "Old"}, {4, "Short"}, {5, "Busy"}, {{}, "NoId2"}});
    remove(kFolder / L"Missing.plt");
    writeFile(kFolder / L"Old.plt", pilotHeader(L"Old", 0, 0, 3));
    writeFile(kFolder / L"Short.plt", littleEndian<int16_t>(4));
    // A file that cannot be opened is not proof of damage, so Busy must stay in the roster.
    const UniqueHandle backup = lockFile(kFolder / L"Busy.plt");
    const Texts files = pilotFiles();

    mnuValidatePilotRoster();
    EXPECT_THAT(savedPilots(), ElementsAre(L"Good=1", L"NoId=9", L"Busy=5", L"NoId2=10"));
    // Dropping a pilot from the roster leaves the rejected file on the disk.
    EXPECT_EQ(pilotFiles(), files);
}

TEST_F(Pilots, ValidationThatLeavesNobodyCreatesTheDefaultPilotBesideTheOldFile)
{
    makeRoster(1, {{1, "Old", "Pilot001"}});
    writeFile(kFolder / L"Pilot001.plt", pilotHeader(L"Old", 0, 0, 3));
    mnuValidatePilotRoster();
    // The dropped pilot's id 1 is not used again, so the new pilot gets 2 and the old Pilot001.plt
    // is not overwritten.
    EXPECT_THAT(savedPilots(), ElementsAre(L"Ace Pilot=2"));
    EXPECT_THAT(pilotFiles(), ElementsAre(L"Pilot001.plt", L"Pilot002.plt"));
}

TEST_F(Pilots, AFileNameCannotLeadOutOfTheFolder)
{
    const std::wstring folder = m_Scratch.path() / kFolder;
    // A subfolder is allowed and a given extension is kept; a name without one gets .plt. The
    // refused names include one in a folder whose path merely begins with the same text,
    // PilotData2, and one that is too long.
    EXPECT_EQ(mnuGetPilotFilePath(L"Old\\Ada.v1").view(), folder + L"\\Old\\Ada.v1");
    EXPECT_EQ(mnuGetPilotFilePath((folder + L"\\Ada").c_str()).view(), folder + L"\\Ada.plt");
    for (const std::wstring& name : Texts{L"", L"..", L"..\\Ada", L"../Ada", L"Old\\..\\..\\Ada", L"\\Ada", L"C:Ada",
                                          L"C:\\Ada", folder + L"2\\Ada", std::wstring(259, L'a')})
        EXPECT_EQ(mnuGetPilotFilePath(name.c_str()).view(), L"") << name;

    // The roster builder does write this file one folder up, so reading, writing and deleting each
    // have a real target that they must leave alone.
    makeRoster(1, {{1, "Ada", "..\\Outside"}});
    PilotFile image;
    EXPECT_FALSE(mnuReadPilotFile(image));
    EXPECT_FALSE(mnuWritePilotFile(image));
    mnuDeleteCurrentPilot();
    EXPECT_EQ(readFile(L"Outside.plt"), pilotHeader(L"Ada"));
}

TEST_F(Pilots, EachRowOfTheListStandsForItsOwnPilot)
{
    // The nameless pilot gets no row, so rows and sections drift apart: the row data holds section
    // numbers, with 0 for the new pilot's row. That is also how the two rows reading "Bo" are told
    // apart.
    makeRoster(40, {{10, "Ada"}, {20, "", "Nameless"}, {30, "Bo"}, {40, "Bo", "Bo2"}});
    m_Control.mnuAddText(L"stale");
    mnuFillPilotList(m_Control);
    EXPECT_THAT(m_Control.rows, ElementsAre(L"New pilot...", L"Ada", L"Bo", L"Bo"));
    EXPECT_THAT(m_Control.rowData, ElementsAre(0, 1, 3, 4));
    EXPECT_EQ(m_Control.selectedRow, 3);

    // Row 4 does not exist and, like no row at all, leaves no current pilot. Row 0 opens the popup
    // for a new pilot and keeps 30 as the current id.
    for (const auto& [row, id] : {std::pair{4, kNoPilot}, {1, 10}, {kNoRow, kNoPilot}, {3, 40}, {2, 30}, {0, 30}}) {
        m_Control.selectedRow = row;
        mnuOnPilotListSelect(m_Control);
        EXPECT_EQ(mnuGetCurrentPilotId(), id) << row;
    }
    EXPECT_THAT(m_Menu.popups, ElementsAre(testing::Field(&standin::Popup::title, L"NewPilotPopup")));
    EXPECT_THAT(m_Menu.transitions, ElementsAre(standin::Transition{MenuTransition::Back, -1, MenuFade::Normal}));

    // An empty roster makes the fill create the default pilot and select its row.
    makeRoster({}, {});
    mnuFillPilotList(m_Control);
    EXPECT_THAT(m_Control.rows, ElementsAre(L"New pilot...", L"Ace Pilot"));
    EXPECT_EQ(m_Control.selectedRow, 1);
}

TEST_F(Pilots, PortraitsComeFromTheCatalogsAndTheDisk)
{
    writeCatalog(L"Faces.CAT", {{L"PilotData\\STOCK.BMP", "picture"}, {L"Other\\STRAY.BMP", "picture"}});
    ASSERT_TRUE(g_Binding.files->fmgOpenCatalog(L"Faces.CAT", kPriorityFixed));
    // STOCK is in the catalog as well and Ace has two formats, yet each name is expected once,
    // with the catalog's first. The text file is no picture and is left out.
    for (const wchar_t* name : {L"Ace.BMP", L"Ace.JPG", L"Photo.JPG", L"STOCK.JPG", L"Notes.txt"})
        writeFile(kFolder / name, "picture");

    mnuListPilotPortraits(m_Control, L"No portrait");
    EXPECT_THAT(m_Control.rows, ElementsAre(L"No portrait", L"STOCK", L"Ace", L"Photo"));
    EXPECT_EQ(m_Control.option, ListOption::PictureNames);

    standin::List picture;
    // Row 0 stands for no portrait and shows the blank picture. For the others a BMP, even one
    // that exists only in the catalog, wins over a JPG.
    for (m_Control.selectedRow = 0; m_Control.selectedRow < 4; ++m_Control.selectedRow)
        mnuShowPilotPortrait(picture, m_Control, L"Blank.BMP");
    // Appending an empty part ends the path with a separator, so that file names can be added as
    // text.
    const std::wstring folder = m_Scratch.path() / kFolder / L"";
    EXPECT_THAT(picture.rows,
                ElementsAre(L"Blank.BMP", folder + L"STOCK.BMP", folder + L"Ace.BMP", folder + L"Photo.JPG"));
}

} // namespace
