/*
 * Fixes the bytes of patches and compressed catalogs and the lines of their logs, and checks which
 * inputs are refused. The fixture writes a few small catalogs and spells out the files expected
 * from them: a header, titles, a copy of the destination's directory, and then the records of the
 * entries. Tests compare the tools' output with these, turn it back into the catalog, or damage it
 * at known offsets and expect a failure that leaves the folder as it was.
 */
#include "tests/support/core_test.h"
#include "tests/tools/catalog/sample_catalogs.h"
#include "tools/catalog/compressed_catalog.h"
#include "tools/catalog/patch_applier.h"
#include "tools/catalog/patch_creator.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Four UTF-16 characters of magic with its terminator, two 16-bit and three 32-bit numbers: 8 + 4
// + 12.
constexpr size_t kHeaderSize = 24;
constexpr int16_t kVersion = 4;

std::string title(const std::wstring& text)
{
    // A fixed field of 260 characters, 520 bytes. In a patch from one source the titles therefore
    // begin at 24 and 544, and end at 1064.
    return utf16(text, 260);
}

std::string counted(const std::string& bytes)
{
    return little(static_cast<int32_t>(bytes.size())) + bytes;
}

std::string replaced(std::string bytes, size_t position, const std::string& part)
{
    // Overwrites without changing the length, so that everything behind the part keeps its offset.
    return bytes.replace(position, part.size(), part);
}

// Protected, and with names from A to Z, which leaves the reader's filter flag off.
class ToolFormats : public CoreTest
{
protected:
    ToolFormats()
    {
        std::filesystem::create_directory(L"new");
        // Compared with this source, the new catalog has A.LST and P.JPG unchanged, M.LOD changed,
        // and B.LST, T.FX and Z.LST added.
        writeCatalog(L"Old.CAT", {{L"A.LST", "same"}, {L"M.LOD", "older"}, {L"P.JPG", "jpg"}}, true, 1);
        // Has T.FX, which the first source lacks, and also the new content of M.LOD, which the
        // first source has in an older form.
        writeCatalog(L"Extra.CAT", {{L"M.LOD", "\0\0\0\0\0"s}, {L"T.FX", "x"}}, false, 1);
        writeCatalog(L"new\\Data.CAT", kFiles, true, 2);
        m_Catalog = readFile(L"new\\Data.CAT");
        m_Table = tableOf(m_Catalog);
    }

    static std::string tableOf(const std::string& catalog)
    {
        // What lies between the header and the 16 bytes of data, exactly as on disk, with its
        // length in front.
        return counted(catalog.substr(kHeaderSize, catalog.size() - kHeaderSize - 16));
    }

    static std::string header(const wchar_t* magic, int16_t flags)
    {
        return utf16(magic) + little(kVersion) + little(flags) + little(6) + little(4) + little(16);
    }

    std::string patchOpening(const std::wstring& source = L"Old", const std::wstring& destination = L"Data") const
    {
        return header(L"PAT", 2) + title(source) + title(destination) + little(5) + m_Table;
    }

    std::string compressedOpening(const std::wstring& name = L"Data") const { return compressedOpening(name, m_Table); }

    static std::string compressedOpening(const std::wstring& name, const std::string& table)
    {
        // The -7 is the number that the tests pass when they compress and expand.
        return header(L"CCT", 3) + title(name) + little(5) + little(-7) + table;
    }

    /// The log's lines about a patch that must fail and change nothing.
    static std::wstring failureOf(const std::string& patch)
    {
        writeFile(L"bad.pat", patch);
        // Taken after the patch is written. The log goes to the folder "new", where it does not
        // count as a change.
        const auto before = snapshot();
        EXPECT_EQ(patApplyPatch(L"bad.pat", L"new\\bad.log"), PatchResult::Failed);
        EXPECT_EQ(snapshot(), before);
        const auto lines = readLines(L"new\\bad.log");
        std::filesystem::remove(L"new\\bad.log");
        EXPECT_THAT(std::span{lines}.last(2), ElementsAre(kFailedLine, kSeparatorLine));
        // The reason stands above the two closing lines. Where the tool gives no message of its
        // own, this is the last progress line, such as "Patching Data.CAT...".
        return lines[lines.size() - 3];
    }

    // B.LST has the content of A.LST and shares its data, so the six entries take 4 + 5 + 3 + 1 +
    // 3 = 16 bytes.
    inline static const CatalogContents kFiles = {
        {L"A.LST", "same"}, {L"B.LST", "same"}, {L"M.LOD", "\0\0\0\0\0"s},
        {L"P.JPG", "jpg"},  {L"T.FX", "x"},     {L"Z.LST", "\1ab"},
    };
    // Two records: A.LST is taken from the source, and code 3 gives B.LST the same data again.
    const std::string m_Kept = "\1\x08"
                               "\3";
    // Code 2 brings new data: the size of the entry, the packing method, and the packed bytes with
    // their length. Five zeros pack to the pair "\0\5".
    const std::string m_Model = "\2" + little(5) + "\2" + counted("\0\5"s);
    // With method 0 the bytes follow as they are, without a second length, since the entry's size
    // already tells it.
    const std::string m_Picture = "\2" + little(3) + "\0jpg"s;
    // The packed form is kept although it is longer: one character needs the two bytes of the
    // first keyword ID in front.
    const std::string m_Effect = "\2" + little(1) + "\4\x08" + counted("\1\0x"s);
    const std::string m_List = "\2" + little(3) + "\0\1ab"s;
    const std::string m_Records = m_Kept + m_Model + m_Picture + m_Effect + m_List;
    // A method of 0 is not written "\0"s: the compiler may give that literal's two bytes, at an odd address, to L""
    // too.
    const std::string m_CompressedRecords = "\4" + little(8) + little(4) + counted("\1\0same"s) + "\1" + //
                                            "\2" + little(5) + counted("\0\5"s) +                        //
                                            little('\0') + little(3) + "jpg" +                           //
                                            "\4" + little(8) + little(1) + counted("\1\0x"s) +           //
                                            little('\0') + little(3) + "\1ab";
    std::string m_Catalog;
    std::string m_Table;
};

TEST_F(ToolFormats, APatchFromOneSource)
{
    // Names match in any case, so P.JPG is sent although it has not changed. The empty line ends
    // the list: A.LST behind it is still taken from the source.
    writeFile(L"forced.lst", "p.jpg\r\n\r\nA.LST\r\n");
    ASSERT_TRUE(patCreatePatch(L"Old.CAT", L"new\\Data.CAT", L"one.pat", L"forced.lst"));
    EXPECT_EQ(readFile(L"one.pat"), patchOpening() + m_Records);
    EXPECT_THAT(readLines(L"one.out"),
                ElementsAre(StartsWith(L"Current time and date = "), L"Source filename       = Old.CAT",
                            L"Destination filename  = new\\Data.CAT", L"Patch filename        = one.pat",
                            L"Number of files       = 6", L"Total size            = 16", L"List of changed files:",
                            L"     1: changed M.LOD (2 / 5 (40%) )", L"     2: changed P.JPG",
                            L"     3: --new-- T.FX (3 / 1 (300%) )", L"     4: --new-- Z.LST",
                            L"Patch file successfully created!"));

    // An earlier catalog of that name gives way to the new one, while a foreign file under the
    // temporary name must survive.
    writeFile(L"Data.CAT", "in the way");
    writeFile(L"Data.TMP", "somebody's");
    const std::string source = readFile(L"Old.CAT");
    EXPECT_EQ(patApplyPatch(L"one.pat", L""), PatchResult::Applied);
    EXPECT_EQ(readFile(L"Data.CAT"), m_Catalog);
    EXPECT_EQ(readFile(L"Old.CAT"), source);
    EXPECT_EQ(readFile(L"Data.TMP"), "somebody's");
}

TEST_F(ToolFormats, APatchFromTwoSourcesAsksTheSecondOnlyForWhatTheFirstLacks)
{
    ASSERT_TRUE(patCreatePatch2(L"Old.CAT", L"Extra.CAT", L"new\\Data.CAT", L"two.pat", L"missing.lst"));
    const std::string opening =
        header(L"PT2", 2) + title(L"Old") + title(L"Extra") + title(L"Data") + little(5) + m_Table;
    // With two sources, a record with code 1 also names the source: P.JPG comes from 1 and T.FX
    // from 2. M.LOD is sent as new data, although the second source has these very bytes, because
    // the first has an entry of that name.
    const std::string patch = opening + "\1\1\x08" + "\3" + m_Model + "\1\1\0"s + "\1\2\x08" + m_List;
    EXPECT_EQ(readFile(L"two.pat"), patch);
    EXPECT_THAT(readLines(L"two.out"),
                testing::IsSupersetOf({L"Source1 filename      = Old.CAT", L"Source2 filename      = Extra.CAT"}));

    // The byte behind the first code is the source number of A.LST, and there is no source 3.
    EXPECT_EQ(failureOf(replaced(patch, opening.size() + 1, "\3")), L"***** ERROR: changed A.LST");
    EXPECT_EQ(patApplyPatch(L"two.pat", L""), PatchResult::Applied);
    EXPECT_EQ(readFile(L"Data.CAT"), m_Catalog);
}

TEST_F(ToolFormats, ACompressedCatalog)
{
    ASSERT_TRUE(cctCompressCatalog(L"new\\Data.CAT", L"data.cct", -7));
    EXPECT_EQ(readFile(L"data.cct"), compressedOpening() + m_CompressedRecords);
    // B.LST, number 1, gets no line because it repeats A.LST. A.LST grows from 4 to 6 bytes, 150%,
    // through the keyword ID in front.
    EXPECT_THAT(readLines(L"data.out"),
                ElementsAre(StartsWith(L"Current time and date = "), L"Source filename       = new\\Data.CAT",
                            L"Destination filename  = data.cct", L"Number of files       = 6",
                            L"Total size            = 16", L"     0: A.LST (6 / 4 (150%) )",
                            L"     2: M.LOD (2 / 5 (40%) )", L"     3: P.JPG", L"     4: T.FX (3 / 1 (300%) )",
                            L"     5: Z.LST", L"Catalog file successfully compressed!"));
    EXPECT_TRUE(cctExpandCatalog(L"data.cct", -7));
    EXPECT_EQ(readFile(L"Data.CAT"), m_Catalog);
}

// Only a patch from one source installs a catalog under the extension "DLC", where a protected add-on opens.
TEST_F(ToolFormats, AProtectedAddOnIsRebuiltOnlyByAPatchFromOneSource)
{
    writeCatalog(L"Addon.DLC", kFiles, true, 2);
    writeFile(L"Addon.CAT", "installed");
    // The patch works from the add-on's directory; the two calls below must refuse the same file.
    EXPECT_TRUE(patCreatePatch(L"Old.CAT", L"Addon.DLC", L"one.pat", L""));
    EXPECT_FALSE(patCreatePatch2(L"Old.CAT", L"Extra.CAT", L"Addon.DLC", L"two.pat", L""));
    EXPECT_FALSE(cctCompressCatalog(L"Addon.DLC", L"addon.cct", -7));
    EXPECT_EQ(readLines(L"addon.out").back(), L"Error encountered!");

    // Written by hand, since the tool refuses to make such a file. Expanding must refuse it too,
    // and leave the installed Addon.CAT alone.
    writeFile(L"addon.cct", compressedOpening(L"Addon", tableOf(readFile(L"Addon.DLC"))) + m_CompressedRecords);
    const auto before = snapshot();
    EXPECT_FALSE(cctExpandCatalog(L"addon.cct", -7));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ToolFormats, AFailedPatchSaysWhyAndChangesNothing)
{
    writeFile(L"Data.CAT", "installed");
    writeFile(L"Broken.CAT", "not a catalog");
    writeCatalog(L"Longer.CAT", {{L"A.LST", "far longer than any entry"}});
    const std::string opening = patchOpening();
    // Ends with the last byte of P.JPG, so one byte less cuts the picture short. In `m_Effect` 11
    // bytes come before the packed data, so its first 12 end after one of three packed bytes.
    const std::string upToEffect = opening + m_Kept + m_Model + m_Picture;
    // Offset 1064 is the number behind the two titles, 24 + 2 * 520, and 1068 the length of the
    // directory.
    const std::pair<std::string, const wchar_t*> cases[] = {
        {replaced(opening, 0, utf16(L"PT3")) + m_Records, L"Applying patch bad.pat"},
        {patchOpening(L"Missing") + m_Records, L"Applying patch bad.pat"},
        {patchOpening(L"Broken") + m_Records, L"***** ERROR: unable to read source catalog .\\Broken.CAT!"},
        {patchOpening(L"Old", L"Renamed") + m_Records, L"Patching Renamed.CAT..."},
        {replaced(opening, 1064, little(4)) + m_Records, L"Patching Data.CAT..."},
        {replaced(opening, 1068, little(INT32_MAX)) + m_Records, L"Patching Data.CAT..."},
        {opening + m_Records + "\3", L"Patching Data.CAT..."},
        {patchOpening(L"Extra") + m_Records, L"ERROR: missing A.LST"},
        {patchOpening(L"Longer") + m_Records, L"***** ERROR: changed A.LST"},
        {opening + "\x09", L"***** ERROR: unknown patch code 9!"},
        {opening + "\3" + m_Records.substr(2), L"***** ERROR: changed A.LST"},
        {opening + m_Kept + "\2" + little(4) + "\2" + counted("\0\4"s), L"***** ERROR: changed M.LOD"},
        {opening + m_Kept + "\2" + little(5) + "\2" + counted("\0\4"s), L"***** ERROR: changed M.LOD"},
        {opening + m_Kept + "\2" + little(5) + "\2" + counted(std::string(99, 'x')), L"***** ERROR: changed M.LOD"},
        {upToEffect.substr(0, upToEffect.size() - 1), L"***** ERROR: REPLACE failed to read P.JPG"},
        {upToEffect + m_Effect.substr(0, 12), L"***** ERROR: REPLACE failed to read compressed T.FX"},
    };
    for (const auto& [patch, reason] : cases)
        EXPECT_EQ(failureOf(patch), reason);
}

TEST_F(ToolFormats, ACatalogThatIsInUseIsNotReplaced)
{
    writeFile(L"Data.CAT", "installed");
    writeFile(L"Data.TMP", "somebody's");
    writeFile(L"data.cct", compressedOpening() + m_CompressedRecords);
    {
        // Stays open to the end of the block, which keeps the catalog from being replaced by the
        // patch as well as by the expansion.
        const DiskFile inUse = DiskFile::open(L"Data.CAT");
        EXPECT_EQ(failureOf(patchOpening() + m_Records), L"***** ERROR: unable to replace .\\Data.CAT!");

        const auto before = snapshot();
        EXPECT_FALSE(cctExpandCatalog(L"data.cct", -7));
        EXPECT_EQ(snapshot(), before);
    }

    // The line names the file that could not be made, not the first name that was taken.
    for (int number = 1; number < 100; ++number)
        writeFile(L"Data." + std::to_wstring(number) + L".TMP", "somebody's");
    // Data.TMP and the numbered names up to 99 are all taken now.
    EXPECT_EQ(failureOf(patchOpening() + m_Records), L"***** ERROR: unable to open temp file .\\Data.99.TMP!");
}

TEST_F(ToolFormats, TheOutputNeverReplacesAnInput)
{
    const std::string source = readFile(L"Old.CAT");
    // Checked for either kind of output, as writing it would destroy the catalog that it is made
    // from.
    EXPECT_FALSE(patCreatePatch(L"Old.CAT", L"new\\Data.CAT", L"Old.CAT", L""));
    EXPECT_FALSE(cctCompressCatalog(L"Old.CAT", L"Old.CAT", 0));
    EXPECT_EQ(readFile(L"Old.CAT"), source);
}

TEST_F(ToolFormats, ATitleNamesACatalogInTheFilesOwnFolder)
{
    writeCatalog(L"Plain.CAT", {{L"A.TXT", "text"}}, false, 2);
    // The folder in "./Plain.CAT" must not end up in the title, or applying the patch would be
    // refused like the names below.
    ASSERT_TRUE(patCreatePatch(L"Old.CAT", L"./Plain.CAT", L"plain.pat", L""));
    ASSERT_TRUE(cctCompressCatalog(L"Plain.CAT", L"plain.cct", 0));
    const std::string patch = readFile(L"plain.pat");
    const std::string compressed = readFile(L"plain.cct");

    // A title with a folder or a drive, an empty one, and one that fills its field are refused
    // before any catalog is touched. The destination title lies at 544 in a patch and at 24 in a
    // compressed catalog.
    for (const std::wstring& name : {L"new\\Data"s, L"new/Data"s, L"C:Data"s, L""s, std::wstring(259, L'a')}) {
        EXPECT_EQ(failureOf(replaced(patch, 544, title(name))), L"Applying patch bad.pat");
        writeFile(L"bad.cct", replaced(compressed, 24, title(name)));
        EXPECT_FALSE(cctExpandCatalog(L"bad.cct", 0));
    }
    // The source title follows the same rule, even when it points to the current folder.
    EXPECT_EQ(failureOf(replaced(patch, 24, title(L".\\Old"))), L"Applying patch bad.pat");
    // The file that the title "new\Data" would have reached.
    EXPECT_EQ(readFile(L"new\\Data.CAT"), m_Catalog);

    // Bare, but too long for a path in this folder.
    const std::wstring longName(250, L'a');
    // Passes the check of the name and fails only when the temporary file is made, so the reason
    // is a different one.
    EXPECT_EQ(failureOf(replaced(patch, 544, title(longName))),
              L"***** ERROR: unable to open temp file .\\" + longName + L".TMP!");

    // The extension is added to the title and does not replace ".exe". The catalog appears beside
    // the compressed file, not in the current folder.
    writeFile(L"new\\dotted.cct", replaced(compressed, 24, title(L"Game.exe")));
    EXPECT_TRUE(cctExpandCatalog(L"new/dotted.cct", 0));
    EXPECT_THAT(listFolder(L"new"), ElementsAre(L"Data.CAT", L"Game.exe.CAT", L"dotted.cct"));
}

/// A version 2 catalog of two entries, "A" and "B", whose data lies at these distances behind the directory.
std::string catalogByHand(int first, int second, const std::string& data, const wchar_t* secondName = L"B")
{
    // The header, then the 16-byte stamp and the count, then two entries of offset, size, name
    // length and a name of one letter with its terminator: 4 + 4 + 4 + 4. Longer names would move
    // the end of the directory.
    constexpr int kDirectoryEnd = 24 + 20 + 2 * 16;
    return utf16(L"CAT") + little(int16_t{2}) + little(int16_t{0}) + little(2) + little(0) + little(4) +
           std::string(16, 's') + little(2) + little(kDirectoryEnd + first) + little(2) + counted(utf16(L"A")) +
           little(kDirectoryEnd + second) + little(2) + counted(utf16(secondName)) + data;
}

// Version 1 has neither stamp nor count: its entry follows the header directly, so the data begins
// at 24 + 16 = 40.
const std::string kStampless = utf16(L"CAT") + little(int16_t{1}) + little(int16_t{0}) + little(1) + little(0) +
                               little(2) + little(40) + little(2) + counted(utf16(L"A")) + "aa";

TEST_F(ToolFormats, APatchNeedsAStampOnlyInItsDestination)
{
    writeFile(L"First.CAT", kStampless);
    // As a destination it is refused; below, the same file serves as the source.
    EXPECT_FALSE(patCreatePatch(L"Old.CAT", L"First.CAT", L"first.pat", L""));
    EXPECT_EQ(readLines(L"first.out").back(), L"Error encountered!");

    const std::string second = catalogByHand(0, 2, "aabb");
    writeFile(L"new\\First.CAT", second);
    ASSERT_TRUE(patCreatePatch(L"First.CAT", L"new\\First.CAT", L"first.pat", L""));
    // Source and destination have the same title here, so the patch replaces the very file that it
    // reads from.
    EXPECT_EQ(patApplyPatch(L"first.pat", L""), PatchResult::Applied);
    EXPECT_EQ(readCatalogBytes(L"First.CAT"), second);
}

TEST_F(ToolFormats, UnusualCatalogsComeBackExactly)
{
    // In turn: unused bytes before the first data, two entries of the same name, no stamp, and a
    // data size in the header, at offset 20, that does not fit the data.
    const std::string unusual[] = {catalogByHand(3, 5, "padaabb"), catalogByHand(0, 2, "aabb", L"A"), kStampless,
                                   replaced(catalogByHand(0, 2, "aabb"), 20, little(-1))};
    for (const std::string& catalog : unusual) {
        writeFile(L"Odd.CAT", catalog);
        ASSERT_TRUE(cctCompressCatalog(L"Odd.CAT", L"new\\odd.cct", 0));
        ASSERT_TRUE(cctExpandCatalog(L"new\\odd.cct", 0));
        // The title names Odd.CAT, which lands in "new" because the compressed file lies there.
        EXPECT_EQ(readCatalogBytes(L"new\\Odd.CAT"), catalog);
    }
}

TEST_F(ToolFormats, ACatalogThatWouldNotComeBackIsRefused)
{
    // The data must follow the order of the entries without gaps or leftovers. In the overlap, the
    // first entry covers bytes 0 to 1 and the second 1 to 2, so it shares a part and sticks out.
    const std::pair<const char*, std::string> cases[] = {
        {"old format",
         "CAT" + std::string(13, '\0') + little(1) + little(0) + little(2) + little(38) + counted("A\0"s) + "aa"},
        {"no entries", utf16(L"CAT") + little(int16_t{1}) + std::string(14, '\0')},
        {"out of order", catalogByHand(2, 0, "bbaa")},
        {"gap", catalogByHand(0, 3, "aa-bb")},
        {"overlap that sticks out", catalogByHand(0, 1, "aab")},
        {"bytes behind the data", catalogByHand(0, 2, "aabb-")},
        {"magic in lower case", replaced(catalogByHand(0, 2, "aabb"), 0, "c")},
    };
    // An output from an earlier run must survive each refusal, which the end of the loop checks.
    writeFile(L"made.bin", "earlier");
    for (const auto& [what, catalog] : cases) {
        SCOPED_TRACE(what);
        writeFile(L"Odd.CAT", catalog);
        EXPECT_FALSE(patCreatePatch(L"Old.CAT", L"Odd.CAT", L"made.bin", L""));
        EXPECT_EQ(readLines(L"made.out").back(), L"Error encountered!");
        // Both tools name their log after the output, so the next check must not find the lines of
        // this one.
        std::filesystem::remove(L"made.out");
        EXPECT_FALSE(cctCompressCatalog(L"Odd.CAT", L"made.bin", 0));
        EXPECT_EQ(readLines(L"made.out").back(), L"Error encountered!");
        std::filesystem::remove(L"made.out");
        EXPECT_EQ(readFile(L"made.bin"), "earlier");
    }
}

} // namespace
