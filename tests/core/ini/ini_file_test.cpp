/*
 * Checks the in-memory settings object: how it reads, changes and gives back sections and keys,
 * and what it does when its text room or the heap runs out. Most tests load a small text with
 * iniFrom, call getters or setters, and compare the whole state as one line from iniSummary.
 * Reading is not passive: a getter can change the form in which its key is saved, and look-ups
 * move the section cursor, so the order of calls within a test matters.
 */
#include "core/ini/ini_file.h"
#include "core/platform/unique_handle.h"
#include "core/services/interface_ref.h"
#include "core/services/memory_manager_interface.h"
#include "tests/support/core_test.h"
#include "tests/support/ini_text.h"

#include <climits>

namespace {

using IniFile = CoreTest;

/// While it lives, this module's allocations fail; what was allocated before goes back to the heap.
class ShortOfMemory : public memIMemoryManagerClass
{
public:
    // The destructor binds the heap again, so the heap has to outlive this object.
    explicit ShortOfMemory(memIMemoryManagerClass& heap) : m_Heap{heap} { memBind(this); }
    ~ShortOfMemory() { memBind(&m_Heap); }

    void* memAlloc(size_t, int, int, const wchar_t*) override { return nullptr; }
    void memFree(void* block) override { m_Heap.memFree(block); }
    void memSync(const wchar_t* moduleName) override { m_Heap.memSync(moduleName); }
    void memCompact() override {}
    void memReserved4(int) override {}

private:
    memIMemoryManagerClass& m_Heap;
};

TEST_F(IniFile, AGetterDecidesTheFormInWhichItsKeyIsSaved)
{
    iniFileClass ini = iniFrom("[A]\nint=12abc\ncut=1.5\nreal=2.5x\nback=007\nhuge=99999999999\nunread=1.50");
    // Names are matched without regard to case. Parsing stops at the first character that does not
    // belong, so 12abc is saved as 12.
    EXPECT_EQ(ini.iniGetInt(L"a", L"INT"), 12);
    EXPECT_EQ(ini.iniGetInt(L"A", L"cut"), 1);
    EXPECT_EQ(ini.iniGetFloat(L"A", L"real"), 2.5f);
    EXPECT_EQ(ini.iniGetInt(L"A", L"back"), 7);
    // Asking for the text last keeps the form 007; after the integer read alone, the key would be
    // saved as 7.
    EXPECT_STREQ(ini.iniGetString(L"A", L"back"), L"007");
    EXPECT_EQ(ini.iniGetInt(L"A", L"huge"), INT_MAX);
    EXPECT_EQ(iniSummary(ini), L"[A] int=12 cut=1 real=2.500000 back=007 huge=2147483647 unread=1.50");
}

TEST_F(IniFile, AddsMissingKeysOnlyWhileDefaultsAreWritten)
{
    iniFileClass ini = iniFrom("[A]\nkept=1");
    const auto askForEverything = [&] {
        EXPECT_EQ(ini.iniGetInt(L"B", L"int", -3), -3);
        EXPECT_EQ(ini.iniGetFloat(L"B", L"real", 0.25f), 0.25f);
        EXPECT_TRUE(ini.iniGetBool(L"A", L"flag", true));
        EXPECT_EQ(ini.iniGetHex(L"B", L"mask", 255), 255u);
        // The blanks around the key are dropped. A default is returned and saved as given, without
        // the change of case.
        EXPECT_STREQ(ini.iniGetString(L"B", L" text ", L"Mixed", TextCase::Upper), L"Mixed");
        // An empty buffer only asks whether the key exists, so it adds nothing even while defaults
        // are written.
        EXPECT_EQ(ini.iniGetString(L"B", L"tested", L"no", TextBuffer{}), nullptr);
    };
    askForEverything();
    EXPECT_EQ(iniSummary(ini), L"[A] kept=1");

    EXPECT_FALSE(ini.iniSetWriteDefaults(true));
    askForEverything();
    EXPECT_EQ(iniSummary(ini), L"[A] kept=1 flag=TRUE [B] int=-3 real=0.250000 mask=0x000000ff text=Mixed");
}

TEST_F(IniFile, ReadsFlagsHexadecimalsAndTexts)
{
    iniFileClass ini =
        iniFrom("[F]\na=true\nb=False\nc=2\nd=\n[H]\na=0x1F\nb=010\nc=10\n[T]\na=aBc", {.writeDefaults = true});
    EXPECT_TRUE(ini.iniGetBool(L"F", L"a", false));
    EXPECT_FALSE(ini.iniGetBool(L"F", L"b", true));
    // A number other than zero is true and is saved as TRUE. The empty value below is false rather
    // than missing, so the default of true is not used.
    EXPECT_TRUE(ini.iniGetBool(L"F", L"c", false));
    EXPECT_FALSE(ini.iniGetBool(L"F", L"d", true));

    // The prefix picks the base: 0x means 16, a leading 0 means 8, and otherwise it is 10. The
    // saved text stays as it was.
    EXPECT_EQ(ini.iniGetHex(L"H", L"a"), 31u);
    EXPECT_EQ(ini.iniGetHex(L"H", L"b"), 8u);
    EXPECT_EQ(ini.iniGetHex(L"H", L"c"), 10u);

    FixedText<3> small;
    EXPECT_STREQ(ini.iniGetString(L"T", L"a", L"", small, TextCase::Lower), L"ab");
    EXPECT_STREQ(ini.iniGetString(L"T", L"a", L"", TextCase::Upper), L"ABC");
    EXPECT_NE(ini.iniGetString(L"T", L"a", L"", TextBuffer{}), nullptr);
    EXPECT_EQ(iniSummary(ini), L"[F] a=true b=False c=TRUE d=FALSE [H] a=0x1F b=010 c=10 [T] a=aBc");
}

TEST_F(IniFile, EveryGetterReturnsWhatASetterWasGiven)
{
    const struct
    {
        bool (*set)(iniFileClass&, const wchar_t* key);
        const wchar_t* text;
        int integer;
        float real;
    } cases[] = {
        {[](iniFileClass& ini, const wchar_t* key) { return ini.iniSetString(L"A", key, L"7"); }, L"7", 7, 7},
        {[](iniFileClass& ini, const wchar_t* key) { return ini.iniSetString(L"A", key, nullptr); }, L"", 0, 0},
        {[](iniFileClass& ini, const wchar_t* key) { return ini.iniSetInt(L"A", key, -8); }, L"-8", -8, -8},
        {[](iniFileClass& ini, const wchar_t* key) { return ini.iniSetFloat(L"A", key, 2.75f); }, L"2.750000", 2, 2.75},
        {[](iniFileClass& ini, const wchar_t* key) { return ini.iniSetBool(L"A", key, true); }, L"TRUE", 1, 1},
        {[](iniFileClass& ini, const wchar_t* key) { return ini.iniSetHex(L"A", key, 16); }, L"0x00000010", 16, 16},
    };
    for (const auto& [set, text, integer, real] : cases) {
        SCOPED_TRACE(testing::Message{} << text);
        iniFileClass ini = iniFrom("[A]\nold=3");
        // The first key replaces a value and the second is added. The summary comes before the
        // getters because they may change the saved form; the text is read last and brings back
        // what the setter wrote.
        for (const wchar_t* key : {L"old", L"new"}) {
            ASSERT_TRUE(set(ini, key));
            EXPECT_THAT(iniSummary(ini), testing::EndsWith(strFormat(L"%s=%s", key, text)));
            EXPECT_EQ(ini.iniGetInt(L"A", key), integer);
            EXPECT_EQ(ini.iniGetFloat(L"A", key), real);
            EXPECT_EQ(ini.iniGetHex(L"A", key), static_cast<uint32_t>(integer));
            EXPECT_EQ(ini.iniGetBool(L"A", key), integer != 0);
            EXPECT_STREQ(ini.iniGetString(L"A", key), text);
        }
        EXPECT_EQ(iniSummary(ini), strFormat(L"[A] old=%s new=%s", text, text));
    }
}

TEST_F(IniFile, AFloatBeyondTheIntegersReadsAsTheNearest)
{
    iniFileClass ini{L"none"};
    // Converting such a float straight to int is undefined in C++, so the value has to be clamped
    // first, and NaN becomes 0.
    ini.iniSetFloat(L"A", L"low", -1e30f);
    ini.iniSetFloat(L"A", L"nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ini.iniGetInt(L"A", L"low"), INT_MIN);
    EXPECT_EQ(ini.iniGetInt(L"A", L"nan"), 0);
}

TEST_F(IniFile, WithoutRoomOnlyChangesThatNeedNoTextSucceed)
{
    // A text takes its length plus a terminator, so a room of 2 admits a one-letter name but not
    // "xy". Integers and flags need no text room, while a hexadecimal does.
    iniFileClass ini = iniFrom("[A]\na=1\nb=2", {.writeDefaults = true, .extraSize = 2});
    EXPECT_FALSE(ini.iniSetString(L"A", L"a", L"xy"));
    EXPECT_FALSE(ini.iniSetHex(L"A", L"a", 1));
    EXPECT_FALSE(ini.iniRenameSection(L"BB", L"A"));
    EXPECT_EQ(ini.iniGetInt(L"A", L"long", 4), 4);
    EXPECT_FALSE(ini.iniSetInt(L"B", L"c", 3)) << "the key's name fits, but then the section's does not";
    EXPECT_EQ(iniSummary(ini), L"[A] a=1 b=2");

    EXPECT_TRUE(ini.iniSetInt(L"A", L"a", 123456));
    EXPECT_TRUE(ini.iniSetBool(L"A", L"b", false));
    EXPECT_EQ(iniSummary(ini), L"[A] a=123456 b=FALSE");

    // A reset also frees the room of the loaded text, which is enough for "B", "c" and "room" with
    // their terminators, 9 characters in all.
    ini.iniReset();
    EXPECT_TRUE(ini.iniSetString(L"B", L"c", L"room"));
    EXPECT_EQ(iniSummary(ini), L"[B] c=room");
}

TEST_F(IniFile, RefusesWhatTheSavedFileCouldNotGiveBack)
{
    iniFileClass ini = iniFrom("[A]\na=1\n[B]");
    // Once saved, the part after the line break would be read as a line of its own, here an
    // include.
    EXPECT_FALSE(ini.iniSetString(L"A", L"a", L"name\r\n#include other.ini"));
    for (const wchar_t* key : {L"", L" ", L"x=y", L"x\ny", L"[x", L" #x", L";x"})
        EXPECT_FALSE(ini.iniSetInt(L"A", key, 2)) << testing::PrintToString(key);
    for (const wchar_t* section : {L"", L"x\ry"}) {
        EXPECT_FALSE(ini.iniSetInt(section, L"a", 2));
        EXPECT_FALSE(ini.iniRenameSection(section, L"A"));
    }
    EXPECT_FALSE(ini.iniRenameSection(L"b", L"A"));
    EXPECT_EQ(iniSummary(ini), L"[A] a=1 [B]");
}

TEST_F(IniFile, DeletesRenamesAndMoves)
{
    iniFileClass ini = iniFrom("[A]\na=1\nb=2\n[B]\nc=3\n[C]\nd=4");
    ini.iniDeleteKey(L"A", L"A");
    ini.iniDeleteKey(L"A", L"c");
    ini.iniDeleteSection(L"b");
    ini.iniDeleteSection(L"");
    // The new name comes first. B is free again after the deletion, and in the next call a change
    // of case alone does not clash with the section itself.
    EXPECT_TRUE(ini.iniRenameSection(L"B", L"C"));
    EXPECT_TRUE(ini.iniRenameSection(L"a", L"A"));
    EXPECT_FALSE(ini.iniRenameSection(L"D", L"C"));
    ini.iniMoveSectionToFront(L"B");
    // The record is copied, so b also stays where it was. The second copy is refused because the
    // key exists by then, and the deleted key leaves nothing to copy.
    EXPECT_TRUE(ini.iniAddKeyRecord(L"B", ini.iniFindKey(L"a", L"b")));
    EXPECT_FALSE(ini.iniAddKeyRecord(L"B", ini.iniFindKey(L"a", L"b")));
    EXPECT_FALSE(ini.iniAddKeyRecord(L"B", ini.iniFindKey(L"a", L"a")));
    EXPECT_EQ(iniSummary(ini), L"[B] d=4 b=2 [a] b=2");
}

TEST_F(IniFile, ASnapshotPutsEverythingBackAndFreesTheRoomThatTheChangesTook)
{
    iniFileClass ini = iniFrom("[A]\na=1\nb=text\n[B]\nc=2", {.extraSize = 12});
    // This turns 1 into 1.000000 before the snapshot, which has to keep the form as well as the
    // value.
    EXPECT_EQ(ini.iniGetFloat(L"A", L"a"), 1.0f);
    const std::wstring before = iniSummary(ini);
    iniSnapshot snapshot = ini.iniTakeSnapshot();

    ini.iniSetInt(L"A", L"a", 5);
    EXPECT_TRUE(ini.iniSetString(L"A", L"b", L"longer"));
    ini.iniDeleteSection(L"B");
    EXPECT_TRUE(ini.iniRenameSection(L"C", L"A"));
    // "longer" and "C" have taken 7 + 2 of the 12 characters, so these 11 no longer fit. After the
    // restore they do, which shows that the room came back.
    EXPECT_FALSE(ini.iniSetString(L"C", L"b", L"0123456789"));

    EXPECT_TRUE(ini.iniRestore(snapshot));
    EXPECT_EQ(iniSummary(ini), before);
    EXPECT_EQ(before, L"[A] a=1.000000 b=text [B] c=2");
    EXPECT_TRUE(ini.iniSetString(L"A", L"b", L"0123456789"));
}

TEST_F(IniFile, ASnapshotIsPutBackWithoutMemory)
{
    const auto heap = intAcquire<memIMemoryManagerClass>();
    ASSERT_TRUE(heap);
    iniFileClass roster = iniFrom("[Pilot001]\nPilotID=1\n[Pilot002]\nPilotID=2\n[Pilot003]\nPilotID=3");
    const std::wstring before = iniSummary(roster);
    iniSnapshot snapshot = roster.iniTakeSnapshot();
    roster.iniDeleteSection(L"Pilot001");
    EXPECT_TRUE(roster.iniRenameSection(L"Pilot001", L"Pilot002"));
    {
        // Until the end of this block allocations fail, so a restore that needed new memory could
        // not succeed.
        const ShortOfMemory shortOfMemory{*heap};
        EXPECT_TRUE(roster.iniRestore(snapshot));
        EXPECT_EQ(iniSummary(roster), before);
        // Spent, it would take back the restore.
        EXPECT_FALSE(roster.iniRestore(snapshot));

        // Nor is a snapshot for which there was no room put back.
        iniSnapshot tooLarge = roster.iniTakeSnapshot();
        EXPECT_FALSE(tooLarge);
        roster.iniDeleteSection(L"Pilot003");
        EXPECT_FALSE(roster.iniRestore(tooLarge));
    }
    EXPECT_EQ(iniSummary(roster), L"[Pilot001] PilotID=1 [Pilot002] PilotID=2");
}

TEST_F(IniFile, WalksSectionsAndKeysWithCursorsThatLookUpsMove)
{
    iniFileClass ini = iniFrom("[A]\na=1\nb=2\n[Empty]\n[C]\nc=3");
    std::wstring walked;
    IniText section;
    IniText key;
    // Look-ups by name move the section cursor, but here they name the section it is already on,
    // so the walk goes on undisturbed. After the last section the index is -1.
    for (int index = ini.iniFirstSection(); index >= 0; ini.iniNextSection(), index = ini.iniGetSectionIndex()) {
        ini.iniGetSectionName(section);
        walked += strFormat(L"%d:%s(%d)", index, section.c_str(), ini.iniFirstKey(section));
        for (int left = ini.iniGetKeyCount(section); left > 0; --left, ini.iniNextKey(section)) {
            ini.iniGetKeyName(section, key);
            walked += key.view();
        }
    }
    EXPECT_EQ(walked, L"0:A(0)ab1:Empty(-1)2:C(0)c");

    EXPECT_TRUE(ini.iniSeekSection(1));
    // A failed seek leaves the cursor where it was, whereas the failed look-up below sets it to
    // -1.
    EXPECT_FALSE(ini.iniSeekSection(ini.iniGetSectionCount()));
    EXPECT_EQ(ini.iniGetSectionIndex(), 1);
    EXPECT_TRUE(ini.iniHasKey(L"A", L"b"));
    EXPECT_EQ(ini.iniGetSectionIndex(), 0);
    EXPECT_FALSE(ini.iniHasSection(L"D"));
    EXPECT_EQ(ini.iniGetSectionIndex(), -1);
    // Without a current section the buffer is not touched, so it still holds C from the walk.
    ini.iniGetSectionName(section);
    EXPECT_STREQ(section, L"C");
}

TEST_F(IniFile, CountsNumberedNamesUpToTheFirstGap)
{
    iniFileClass ini = iniFrom("[pilot2]\n[Pilot1]\nRange[01]=\nRange[02]=\nRange[03]=\n[Pilot4]");
    // Pilot1 and pilot2 count whatever their order and case; Pilot4 does not, as there is no
    // Pilot3.
    EXPECT_EQ(ini.iniCountSections(L"Pilot%d"), 2);
    EXPECT_EQ(ini.iniCountNumberedKeys(L"Pilot1", L"Range[%02d]"), 3);
    EXPECT_EQ(ini.iniCountNumberedKeys(L"Pilot3", L"Range[%02d]"), 0);
    // Patterns are partly made of data.
    EXPECT_EQ(ini.iniCountSections(L"Pilot1"), 1);
    // Formatting %s would read an argument that was not passed, so such a pattern counts as 0.
    EXPECT_EQ(ini.iniCountSections(L"%sPilot%d"), 0);
}

TEST_F(IniFile, OutlivesAModuleThatChangedIt)
{
    iniFileClass ini = iniFrom("[Host]\nName=old\nGone=1", {.writeDefaults = true});
    {
        // The module is unloaded at the end of this block, so anything that the object still held
        // in the module's own memory would be gone by then.
        const UniqueLibrary module{LoadLibraryW(INI_MODULE_PATH)};
        ASSERT_TRUE(module);
        findExport<void(intIInterfaceManagerClass*, iniFileClass*)>(module.get(),
                                                                    "changeIni")(g_Binding.interfaceManager, &ini);
    }
    // If the module were still loaded, stale pointers into it would go on working and the
    // comparison below would prove nothing.
    ASSERT_EQ(GetModuleHandleW(INI_MODULE_PATH), nullptr);
    EXPECT_EQ(iniSummary(ini),
              L"[Host] Name=changed [Renamed] Empty= Flag=TRUE Mask=0x00000001 Default=fallback Record=text");
}

} // namespace
