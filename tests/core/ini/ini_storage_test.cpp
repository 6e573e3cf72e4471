/*
 * Feeds INI text in 8-bit and UTF-16 form through reading, including, changing and saving, and
 * compares what is left. Many tests build the object with iniFrom, which puts the bytes in
 * test.ini, and flatten it with iniSummary, so that order, dropped duplicates and trimming all
 * show in one string. The later tests go full circle: what was set or parsed must read the same
 * after a save and a second reading.
 */
#include "core/files/file_manager_interface.h"
#include "core/ini/ini_file.h"
#include "core/platform/unique_handle.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"
#include "tests/support/ini_text.h"

#include <random>

namespace {

using namespace std::string_view_literals;
using IniStorage = CoreTest;

TEST_F(IniStorage, ParsesLines)
{
    // Keys before the first section are dropped, and a lone CR or a NUL ends a line just as LF
    // does. Only a closing bracket at the very end leaves a section name, so "[C] ;note" is named
    // "C] ;note". Names match without regard to case and the first one wins: A=2 is lost, and so
    // is the second [a] with its b=3. A line starting with # hides the keys after it up to the
    // next section.
    const std::pair<std::string_view, const wchar_t*> cases[] = {
        {"stray=1\r\n  [ Main ]  \r\n\t key = value ; note \r\n", L"[ Main ] key=value ; note"},
        {"[A]\n;a=1\n  ; b=2\nno value\nc=\nd==e", L"[A] c= d==e"},
        {"[A]\ra=1\0b=2\n\n\nc=3"sv, L"[A] a=1 b=2 c=3"},
        {"[Open\na=1\n[B]] \n[C] ;note", L"[Open] a=1 [B]] [C] ;note]"},
        {"[A]\na=1\nA=2\n[B]\n[a]\nb=3\n[C]\nc=4", L"[A] a=1 [B] [C] c=4"},
        {"[A]\na=1\n# anything\nb=2\n[B]\nc=3", L"[A] a=1 [B] c=3"},
        {"[A]\n                a=1\nb=2", L"[A] a=1 b=2"},
        {"[Caf\xE9]", L"[Caf\u00E9]"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(iniSummary(iniFrom(bytes, {.extraSize = 0})), expected);
    // The added "x" leaves half a UTF-16 unit at the end, which must not become a character.
    EXPECT_EQ(iniSummary(iniFrom(utf16File(L"[Main]\r\nname=\u041C\u0438\u0413") + "x")),
              L"[Main] name=\u041C\u0438\u0413");
}

TEST_F(IniStorage, TellsWhetherItWasRead)
{
    writeFile("game.ini", "[A]\na=1");
    writeFile("empty.ini", "");
    EXPECT_TRUE(iniFileClass{L"game"}.iniWasRead());
    EXPECT_FALSE(iniFileClass{L"empty"}.iniWasRead());
    EXPECT_FALSE(iniFileClass{L"missing"}.iniWasRead());

    // With skipRead the path is still completed, but nothing is loaded until iniReload. That
    // reload replaces the unsaved section, and iniWasRead goes on answering for the construction
    // alone.
    iniFileClass ini{L"game", {.skipRead = true}};
    EXPECT_STREQ(ini.iniGetPath(), L".\\game.INI");
    EXPECT_EQ(ini.iniGetSectionCount(), 0);
    ini.iniSetInt(L"Unsaved", L"b", 2);
    EXPECT_TRUE(ini.iniReload());
    EXPECT_EQ(iniSummary(ini), L"[A] a=1");
    EXPECT_FALSE(ini.iniWasRead());
}

TEST_F(IniStorage, ReadsIncludesDepthFirstAfterTheWholeFile)
{
    // The two files include each other, once in different case, and must not loop. The late=1 is
    // lost because the including file already has a [Main]. An unquoted name ends at the first
    // blank, and quotes allow blanks inside it.
    writeFile("sub/first.ini", utf16File(L"#include inner.ini\n[First]\n[Main]\nlate=1"));
    writeFile("inner.ini", "#include SUB\\FIRST.INI\n[Inner]");
    writeFile("with blank.ini", "[Second]");
    writeFile("ignored.ini", "[Ignored]");
    EXPECT_EQ(iniSummary(iniFrom("#include sub\\first.ini and a remark\n#include missing.ini\n#includes ignored.ini\n"
                                 "[Main]\n#INCLUDE \"with blank.ini\" x\n[Last]")),
              L"[Main] [Last] [First] [Inner] [Second]");
}

TEST_F(IniStorage, ReadsFromCatalogsToo)
{
    writeCatalog(L"data.cat", {{L"jet.ini", "[Jet]\n#include loose.ini"}, {L"common.ini", utf16File(L"[Common]")}});
    writeFile("loose.ini", "#include common.ini\n[Loose]");
    ASSERT_TRUE(g_Binding.files->fmgOpenCatalog(L"data.cat", kPriorityFixed));
    EXPECT_EQ(iniSummary(iniFileClass{L"jet"}), L"[Jet] [Loose] [Common]");
}

TEST_F(IniStorage, SpendsNoRoomOnIncludingItselfAndCutsWhatDoesNotFit)
{
    const char* main = "#include test.ini\n#include more.ini";
    writeFile("more.ini", "[A]\na=123456");
    // Nine characters of more.ini fit into the ten extra ones: "[A]", the line break and "a=123".
    // The UTF-16 copy below gets one fewer. Naming test.ini again must take nothing from that
    // room.
    EXPECT_EQ(iniSummary(iniFrom(main, {.extraSize = 10})), L"[A] a=123");
    writeFile("more.ini", utf16File(L"[A]\na=123456"));
    EXPECT_EQ(iniSummary(iniFrom(main, {.extraSize = 10})), L"[A] a=12");
    EXPECT_EQ(iniSummary(iniFrom(main, {.extraSize = 0})), L"");
}

TEST_F(IniStorage, SavesUtf16UnderItsOwnOrANewPath)
{
    iniFileClass ini = iniFrom("; comment\n[A]\ntext=caf\xE9\nempty=\n[B]");
    // 16/9 does not end, so this pins the rounding to six decimals.
    ini.iniSetFloat(L"A", L"real", 16 / 9.0f);
    const std::string expected = utf16File(L"[A]\r\ntext=caf\u00E9\r\nempty=\r\nreal=1.777778\r\n\r\n[B]\r\n\r\n");
    EXPECT_TRUE(ini.iniWrite());
    EXPECT_EQ(readFile("test.ini"), expected);
    EXPECT_TRUE(ini.iniSave(L"copy"));
    EXPECT_STREQ(ini.iniGetPath(), L".\\copy.INI");
    EXPECT_EQ(readFile("copy.INI"), expected);
    EXPECT_FALSE(ini.iniSave(L"missing\\copy"));
}

TEST_F(IniStorage, ASetTextReadsTheSameAfterASaveAndAReload)
{
    // The default for the absent Motto has blanks around it as well, so defaults must be trimmed
    // like set texts. Blank is set to nothing but blanks and must stay an empty value instead of
    // falling back to the default.
    iniFileClass ini = iniFrom("[Unit]\nName=Old", {.writeDefaults = true});
    const wchar_t* keys[] = {L"Name", L"Number", L"Blank", L"Typed", L"Motto"};
    EXPECT_TRUE(ini.iniSetString(L"Unit", keys[0], L"  Red Wolves\t"));
    EXPECT_TRUE(ini.iniSetString(L"Unit", keys[1], L" 7 "));
    EXPECT_TRUE(ini.iniSetString(L"Unit", keys[2], L" \t "));
    EXPECT_TRUE(ini.iniSetString(L"Unit", keys[3], L"Line\r\n"));
    const auto answers = [&] {
        std::vector<std::wstring> texts;
        for (const wchar_t* key : keys)
            texts.emplace_back(ini.iniGetString(L"Unit", key, L" Ever onward ").view());
        return texts;
    };

    const std::vector<std::wstring> before = answers();
    EXPECT_THAT(before, testing::ElementsAre(L"Red Wolves", L"7", L"", L"Line", L"Ever onward"));
    ASSERT_TRUE(ini.iniSave());
    ASSERT_TRUE(ini.iniReload());
    EXPECT_EQ(answers(), before);
    EXPECT_EQ(ini.iniGetInt(L"Unit", L"Number"), 7);
}

TEST_F(IniStorage, ASaveThatFailsLeavesTheOldFile)
{
    iniFileClass ini = iniFrom("[A]\na=1");
    ini.iniSetInt(L"A", L"a", 2);
    {
        // Writing into the file stays possible; replacing it does not.
        const UniqueHandle reader{CreateFileW(L"test.ini", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, 0, nullptr)};
        // The reader does not share deletion, so Windows refuses to put another file in its place.
        EXPECT_FALSE(ini.iniSave());
    }
    EXPECT_EQ(readFile("test.ini"), "[A]\na=1");
    // A temporary file left behind by the failed save would show up here.
    EXPECT_THAT(listFolder(), testing::ElementsAre(L"test.ini"));
}

// Throws the results away: what counts is that each conversion copes with any text, and that
// asking changes nothing the later save would show.
void readEveryKeyInEveryForm(iniFileClass& ini)
{
    for (const auto& section : ini.iniGetSections()) {
        for (const auto& key : section->keys) {
            ini.iniGetInt(section->name, key->name);
            ini.iniGetFloat(section->name, key->name);
            ini.iniGetBool(section->name, key->name);
            ini.iniGetHex(section->name, key->name);
            ini.iniGetString(section->name, key->name);
        }
    }
}

TEST_F(IniStorage, WhateverItMakesOfADamagedFileSurvivesASave)
{
    // The numbers are out of range on purpose: 1e999 for a float, -99999999999 for 32 bits, and
    // nine hex digits, which need 36 bits.
    constexpr std::string_view kText = "#include \"test.ini\"\r\n[One]\r\na = 1e999\r\nb=-99999999999\r\n;c\r\n"
                                       "#include more.ini\r\n[Two]\r\nd=0xFFFFFFFFF\r\ne=TRUE";
    // The suffix sv keeps the NUL and the two bytes after it; a view made from a plain pointer
    // would stop at the NUL.
    constexpr std::string_view kSyntax = "[]=#;\" \r\n\0\xFF\xFE"sv;
    writeFile("more.ini", "[More]\nf=1.5\n#include test.ini");

    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random{1979};
    int sectionsRead = 0;
    for (const std::string& whole : {std::string{kText}, utf16File(std::wstring{kText.begin(), kText.end()})}) {
        // Rounds below the size cut the file after that many bytes, starting with none. The last
        // 150 keep its full length and change one to eight bytes.
        for (size_t round = 0; round < whole.size() + 150; ++round) {
            std::string bytes = whole.substr(0, round);
            for (int changes = round < whole.size() ? 0 : 1 + random() % 8; changes > 0; --changes)
                bytes[random() % bytes.size()] = random() % 2 ? kSyntax[random() % kSyntax.size()] : random();
            SCOPED_TRACE(testing::PrintToString(bytes));

            iniFileClass ini = iniFrom(bytes, {.extraSize = static_cast<int>(random() % 40)});
            sectionsRead += ini.iniGetSectionCount();
            readEveryKeyInEveryForm(ini);
            std::wstring saved;
            for (const auto& section : ini.iniGetSections())
                section->iniWriteLines(saved);
            ASSERT_EQ(iniSummary(iniFrom(utf16File(saved))), iniSummary(ini));
        }
    }
    // Guards against passing for nothing, as a parser that found no sections would survive every
    // round.
    EXPECT_GT(sectionsRead, 500);
}

} // namespace
