/*
 * Checks the catalog reader against images laid out byte by byte and against catalogs from the
 * writer. The helpers change a field of a good image, read from an open file, or pass an image
 * without a file on disk. In many tests `fmgGetEntryName` comes first because it selects the entry
 * that `fmgOpenCheckedFile` then opens. The tests go from good files of each format to wrong
 * fields, random damage, search modes and the lifetime of open files.
 */
#include "core/containers/string_list.h"
#include "tests/core/files/hand_laid_catalogs.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"

#include <random>

namespace {

using Catalog = CoreTest;
using testing::ElementsAre;

const LaidKey& kVersion4Key = kLaidKeys[2];

// Overwrites four bytes and keeps the length, so positions behind the field stay right.
std::string with(std::string bytes, size_t position, int32_t value)
{
    return bytes.replace(position, sizeof value, Laid{}.int32(value));
}

std::string read(fmgCatalogFile& file, size_t size)
{
    std::string bytes(size, '\0');
    // Cuts the buffer to the number of bytes really read, so a short read shows up as a shorter
    // string.
    bytes.resize(file.read(std::as_writable_bytes(std::span{bytes})));
    return bytes;
}

bool readImage(fmgCatalogClass& catalog, const wchar_t* name, const std::string& bytes)
{
    CatalogHeader header{};
    // `copy` stops at the end of a short string. The rest of the header then stays zero and the
    // span behind it is empty, so images shorter than a header can be passed too.
    const size_t headerSize = bytes.copy(reinterpret_cast<char*>(&header), sizeof header);
    return catalog.fmgReadCatalogImage(name, header, std::as_bytes(std::span{bytes}).subspan(headerSize));
}

TEST_F(Catalog, TheOldFormatTakesSizesFromPositions)
{
    writeFile(L"Old.cat", oldFormatCatalog());
    EXPECT_EQ(readCatalog(L"Old.cat"),
              (CatalogContents{{L"A.TXT", "one"}, {L"MENU\\B.BMP", "four"}, {L"\u00C9.TXT", "fiver"}}));
    fmgCatalogClass catalog{L"Old.cat"};
    EXPECT_EQ(catalog.fmgGetStamp(), kNoStamp);
    EXPECT_TRUE(catalog.fmgFindFile(L"A.TXT", L"TXT", FindMode::Plain));
}

TEST_F(Catalog, Version1HasNoStampAndMarksSharedData)
{
    writeFile(L"One.cat", version1Catalog());
    EXPECT_EQ(readCatalog(L"One.cat"), (CatalogContents{{L"A.TXT", "one"}, {L"B.TXT", "four"}, {L"C.TXT", "one"}}));

    fmgCatalogClass catalog{L"One.cat"};
    EXPECT_EQ(catalog.fmgGetStamp(), kNoStamp);
    EXPECT_EQ(catalog.fmgGetLargestSize(), 4);
    EXPECT_EQ(catalog.fmgGetDirectoryEnd(), 108);
    EXPECT_EQ(catalog.fmgGetEntryFlags(1), 0);
    EXPECT_EQ(catalog.fmgGetEntryFlags(2), kEntryShared);
    // The third file has the same data as the first, so its source is 0. The first file holds the
    // data itself and has no source, hence -1.
    EXPECT_EQ(catalog.fmgFindSharedSource(2), 0);
    EXPECT_EQ(catalog.fmgFindSharedSource(0), -1);
    strListBuffer sharing{100};
    catalog.fmgListSharingFiles(sharing, 2);
    EXPECT_THAT(std::vector<std::wstring>(sharing.begin(), sharing.end()), ElementsAre(L"A.TXT", L"C.TXT"));

    PathBuffer name;
    EXPECT_EQ(catalog.fmgFindSameContent(std::as_bytes(std::span{"four", 4}), name), 1);
    EXPECT_STREQ(name, L"B.TXT");
    // "five" is as long as "four", so a match on size alone would wrongly answer 1.
    EXPECT_EQ(catalog.fmgFindSameContent(std::as_bytes(std::span{"five", 4}), name), -1);
}

TEST_F(Catalog, EachProtectedVersionOpensUnderItsOwnNameOnly)
{
    for (const LaidKey& key : kLaidKeys) {
        SCOPED_TRACE(key.version);
        // The lower-case name must do as well: the tie to the name P.CAT ignores case.
        writeFile(L"p.cat", protectedCatalog(key));
        const CatalogContents files = readCatalog(L"p.cat");
        ASSERT_EQ(files.size(), 35u);
        EXPECT_EQ(files.front(), CatalogContents::value_type(L"A.FX", "abcdefg"));
        EXPECT_EQ(files.back(), CatalogContents::value_type(L"33.TXT", "12345"));
        fmgCatalogClass catalog{L"p.cat"};
        EXPECT_EQ(catalog.fmgGetStamp(), 77);
        EXPECT_TRUE(catalog.fmgFindFile(L"17.TXT", L"TXT", FindMode::Plain));

        writeFile(L"Renamed.cat", protectedCatalog(key));
        // The same object had a good catalog open. A refused read must not leave the old entries
        // behind, so the count falls to 0.
        EXPECT_FALSE(catalog.fmgReadCatalog(L"Renamed.cat"));
        EXPECT_EQ(catalog.fmgGetEntryCount(), 0);
    }
}

TEST_F(Catalog, AnyPieceOfAFileReadsRightAndNothingOutsideIt)
{
    writeFile(L"P.CAT", protectedCatalog(kVersion4Key));
    // The second file's data would show up in a read that ran past the end of the first.
    writeCatalog(L"PLAIN.CAT", {{L"A.FX", "abcdefg"}, {L"B.TXT", "neighbour"}});
    for (const wchar_t* path : {L"P.CAT", L"PLAIN.CAT"}) {
        fmgCatalogClass catalog{path};
        catalog.fmgGetEntryName(0);
        const auto file = catalog.fmgOpenCheckedFile();
        const std::string whole = "abcdefg";
        for (int place = 0; place <= 7; ++place) {
            for (size_t size = 0; size <= 8; ++size) {
                // `seek` takes a place within the file but answers with the position in the whole
                // catalog.
                EXPECT_EQ(file->seek(place, SeekOrigin::Start), catalog.fmgGetEntryOffset(0) + place);
                EXPECT_EQ(read(*file, size), whole.substr(place, size));
                // The second read goes on where the first stopped. With place 2 and size 3, the
                // first gives "cde" and this one "fg"; with place 5 and size 3, the first is cut
                // to "fg" and this one is empty.
                EXPECT_EQ(read(*file, 9), whole.substr(std::min<size_t>(place + size, 7)));
            }
        }
        // One before the start, one beyond the end, and the extremes, where adding the entry's
        // offset could overflow. Reading there must give nothing.
        for (const int outside : {-1, 8, INT_MIN, INT_MAX}) {
            file->seek(outside, SeekOrigin::Start);
            EXPECT_EQ(read(*file, 4), "");
        }
        // One before the end of seven bytes is place 6, and two back from there is 4, which leaves
        // "efg".
        file->seek(-1, SeekOrigin::End);
        file->seek(-2, SeekOrigin::Current);
        EXPECT_EQ(read(*file, 9), "efg");
    }
}

TEST_F(Catalog, AFieldThatDoesNotFitIsRefused)
{
    const std::string good = version1Catalog();
    // In the version 1 image the header takes 24 bytes and each file record another 24, so 24, 28
    // and 32 are the position, size and name length of the first file, and 52 is the size of the
    // second. That file has its four bytes at 111 in an image of 115 bytes, so size 5 ends one
    // byte too far. The old data size of 13 is likewise one more than the 12 bytes of its three
    // texts.
    const std::pair<const char*, std::string> cases[] = {
        {"magic", with(good, 0, 'B')},
        {"version 0", with(good, 8, 0)},
        {"version 5", with(protectedCatalog(kVersion4Key), 8, 0x20005)},
        {"negative count", with(good, 12, -1)},
        {"huge count", with(good, 12, INT_MAX)},
        {"huge extension count", with(good, 16, 60'000)},
        {"position 0", with(good, 24, 0)},
        {"position beyond the end", with(good, 24, INT_MAX)},
        {"size 0", with(good, 28, 0)},
        {"one byte too many", with(good, 52, 5)},
        {"size that overflows", with(good, 52, INT_MAX)},
        {"name length 0", with(good, 32, 0)},
        {"name length 260", with(good, 32, 260) + std::string(300, 'x')},
        {"extension length", with(good, 96, -2)},
        {"own-name length", with(protectedCatalog(kVersion4Key), 44, 520)},
        {"old positions out of order", with(oldFormatCatalog(), 28, 96)},
        {"old data size", with(oldFormatCatalog(), 24, 13)},
    };
    for (const auto& [what, bytes] : cases) {
        // The name has to be P.CAT, as the protected images would be refused under another name
        // whatever their fields held.
        writeFile(L"P.CAT", bytes);
        EXPECT_FALSE(fmgCatalogClass{L"P.CAT"}.fmgIsRead()) << what;
    }
}

// Only the old format reads the total data size, for the size of its last file.
TEST_F(Catalog, AnyTotalDataSizeOpensInTheNewFormat)
{
    for (const int32_t dataSize : {-1, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(dataSize);
        writeFile(L"One.cat", with(version1Catalog(), 20, dataSize));
        EXPECT_EQ(readCatalog(L"One.cat"), (CatalogContents{{L"A.TXT", "one"}, {L"B.TXT", "four"}, {L"C.TXT", "one"}}));
        // The odd value is still handed out unchanged in the header, although the contents do not
        // depend on it.
        EXPECT_EQ(fmgCatalogClass{L"One.cat"}.fmgGetHeader().dataSize, dataSize);
        writeFile(L"P.CAT", with(protectedCatalog(kVersion4Key), 20, dataSize));
        EXPECT_EQ(readCatalog(L"P.CAT").size(), 35u);
    }
}

TEST_F(Catalog, ANameWithoutItsTerminatorEndsWithItsRecord)
{
    // The first name starts at 36, and its five UTF-16 characters end at 46, where the terminator
    // stands. Replacing that gives a sixth character, which must not make the name run on into the
    // next record; it comes out in upper case.
    writeFile(L"One.cat", version1Catalog().replace(46, 1, "x"));
    EXPECT_EQ(readCatalog(L"One.cat").front().first, L"A.TXTX");
}

TEST_F(Catalog, DamageIsRefusedOrStaysInsideTheFile)
{
    // The fixed seed makes each run damage the same bytes, so a failing round can be repeated.
    std::mt19937 random{3};
    const int32_t extremes[] = {0, 1, -1, 259, 260, 65534, 65535, INT_MAX, INT_MIN};
    int accepted = 0;
    for (const std::string& good : {oldFormatCatalog(), version1Catalog(), protectedCatalog(kVersion4Key)}) {
        fmgCatalogClass catalog;
        // Each length is tried up to 128, which covers the whole version 1 directory of 108 bytes;
        // after that, steps of 7 keep the test short.
        for (size_t size = 0; size < good.size(); size += size < 128 ? 1 : 7) {
            // The result is not checked, because an image may be cut after its directory and still
            // be accepted. The file on disk must be refused at each of these lengths.
            readImage(catalog, L"P.CAT", good.substr(0, size));
            writeFile(L"P.CAT", good.substr(0, size));
            ASSERT_FALSE(catalog.fmgReadCatalog(L"P.CAT")) << size;
        }
        for (int round = 0; round < 500; ++round) {
            std::string bytes = good;
            for (int changes = 1 + random() % 3; changes > 0; --changes) {
                // Odd rounds damage the first 100 bytes, where the header and first records are,
                // and even rounds any part. The 4 kept free at the end leaves room for a whole
                // number.
                const size_t place = random() % std::min<size_t>(bytes.size() - 4, round % 2 ? 100 : SIZE_MAX);
                if (random() % 2)
                    bytes[place] = static_cast<char>(random());
                else
                    bytes = with(bytes, place, extremes[random() % std::size(extremes)]);
            }
            readImage(catalog, L"P.CAT", bytes);
            writeFile(L"P.CAT", bytes);
            accepted += catalog.fmgReadCatalog(L"P.CAT");
            for (const fmgCatalogEntry& entry : catalog.fmgGetEntries())
                catalog.fmgFindFile(entry.name.c_str(), L"TXT", FindMode::Folder);
            // Whatever was accepted must be readable: each entry is selected by its index and has
            // to give as many bytes as its record says.
            for (int index = 0; catalog.fmgGetEntryName(index); ++index)
                ASSERT_EQ(std::ssize(readFoundEntry(catalog)), catalog.fmgGetEntrySize(index)) << round;
        }
    }
    // Without this, a reader that refused everything would pass. Of the 1500 damaged files, more
    // than 100 must get as far as the checks on entries.
    EXPECT_GT(accepted, 100);
}

TEST_F(Catalog, TheLargestDirectoryOpensInAnyOrderOfNames)
{
    constexpr int kFiles = 65534;
    for (const bool allAlike : {false, true}) {
        Laid laid;
        // The names run downwards from 900000 to 834467, or are all the same. Each record has
        // position 1 and size 1, so the image needs no data of its own.
        laid.header(1, 0, kFiles, 0, 1);
        for (int file = 0; file < kFiles; ++file)
            laid.int32(1).int32(1).text(allAlike ? L"900000\\A" : std::to_wstring(900000 - file) + L"\\A");
        writeFile(L"Large.cat", std::string{laid});
        EXPECT_TRUE(fmgCatalogClass{L"Large.cat"}.fmgFindFile(L"900000\\A", L"", FindMode::Exact));
    }
}

TEST_F(Catalog, EachModeFindsItsOwnNames)
{
    writeCatalog(
        L"Data.cat",
        {{L"MENU\\BACK.BMP", "menu"}, {L"BIG\\MENU\\LOGO.BMP", "big"}, {L"TOP.BMP", "top"}, {L"NOTES", "notes"}});
    // Folder mode compares the last folder and the file name with the end of the stored folder, or
    // the reverse, so "SUBMENU" finds "MENU", and a name without a folder finds nothing. Plain
    // mode drops the folders of the wanted name and finds files that lie in none. It does not find
    // "NOTES", which has no extension. Exact mode takes the whole name as it is.
    const struct
    {
        const wchar_t* name;
        FindMode mode;
        const char* found;
    } cases[] = {
        {L"DATA\\MENU\\BACK.BMP", FindMode::Folder, "menu"},
        {L"SUBMENU\\BACK.BMP", FindMode::Folder, "menu"},
        {L"BIG\\MENU\\LOGO.BMP", FindMode::Folder, ""}, // "MENU" matches first, and decides.
        {L"DATA\\TOP.BMP", FindMode::Folder, ""},
        {L"TOP.BMP", FindMode::Folder, ""},
        {L"DATA\\TOP.BMP", FindMode::Plain, "top"},
        {L"BACK.BMP", FindMode::Plain, ""},
        {L"NOTES", FindMode::Plain, ""},
        {L"NOTES", FindMode::Exact, "notes"},
        {L"BIG\\MENU\\LOGO.BMP", FindMode::Exact, "big"},
        {L"DATA\\TOP.BMP", FindMode::Exact, ""},
    };
    fmgCatalogClass catalog{L"Data.cat"};
    for (const auto& [name, mode, found] : cases) {
        PathBuffer extension;
        pathGetExtension(name, extension);
        // Selects an entry before each search. A search that fails must clear this choice, or
        // `readFoundEntry` would return the contents of entry 0.
        catalog.fmgGetEntryName(0);
        EXPECT_EQ(catalog.fmgFindFile(name, extension, mode), *found != '\0') << name;
        EXPECT_EQ(readFoundEntry(catalog), found) << name;
    }
}

TEST_F(Catalog, TheRangeFilterIsOnForNeighbouringNamesAndHidesNone)
{
    // Names that begin with M and O switch the filter on; a single name, or names as far apart as
    // A and Z, leave it off. With either setting, each stored name must still be found.
    const std::pair<CatalogContents, bool> cases[] = {
        {{{L"MAP.DDS", "1"}, {L"MOON\\NEW.DDS", "2"}, {L"M.FX", "3"}, {L"ORE\\MINE.DDS", "4"}}, true},
        {{{L"MAP.DDS", "1"}}, false},
        {{{L"AIR.DDS", "1"}, {L"ZONE.DDS", "2"}}, false},
    };
    for (const auto& [files, filtered] : cases) {
        writeCatalog(L"Data.cat", files);
        fmgCatalogClass catalog{L"Data.cat"};
        EXPECT_EQ(catalog.fmgGetHeader().flags, filtered ? kCatalogNameRangeFilter : 0);
        for (const auto& [name, bytes] : files)
            EXPECT_TRUE(catalog.fmgFindFile(name.c_str(), L"", FindMode::Exact)) << name;
    }
}

TEST_F(Catalog, AnEntryTakenByIndexIsThatEntryEvenUnderARepeatedName)
{
    // Byte 60 is the first letter of the second name, so B.TXT becomes another A.TXT. A reader
    // that looked entries up again by name would return "one" for both.
    writeFile(L"One.cat", version1Catalog().replace(60, 1, "A"));
    EXPECT_EQ(readCatalog(L"One.cat"), (CatalogContents{{L"A.TXT", "one"}, {L"A.TXT", "four"}, {L"C.TXT", "one"}}));
}

TEST_F(Catalog, AnImageGivesTheDirectoryButNoFiles)
{
    // The directory is 988 bytes long and the file data is cut off. Offsets still count from the
    // start of the catalog: the second file follows the seven bytes of the first, at 988 + 7 =
    // 995.
    const std::string directory = protectedCatalog(kVersion4Key).substr(0, 988);
    fmgCatalogClass catalog;
    ASSERT_TRUE(readImage(catalog, L"P.CAT", directory));
    EXPECT_EQ(catalog.fmgGetHeader().fileCount, 35);
    EXPECT_EQ(catalog.fmgGetStamp(), 77);
    EXPECT_EQ(catalog.fmgGetDirectoryEnd(), 988);
    EXPECT_EQ(catalog.fmgGetEntryOffset(1), 995);
    EXPECT_EQ(catalog.fmgGetEntryFlags(0), 0);
    EXPECT_STREQ(catalog.fmgGetEntryName(0), L"A.FX");
    EXPECT_EQ(catalog.fmgOpenCheckedFile(), nullptr);

    // One byte less cuts into the directory, and the complete directory is refused under another
    // name.
    EXPECT_FALSE(readImage(catalog, L"P.CAT", directory.substr(0, 987)));
    EXPECT_FALSE(readImage(catalog, L"Q.CAT", directory));
}

TEST_F(Catalog, AnOpenFileHoldsTheCatalogAndItsHandle)
{
    writeFile(L"One.cat", version1Catalog());
    fmgCatalogClass catalog{L"One.cat"};
    catalog.fmgGetEntryName(1);
    auto file = catalog.fmgOpenCheckedFile();
    // The open file keeps the handle in use, so its data can still be read after this call.
    // Releasing the catalog or reading it again is refused until the file is closed.
    catalog.fmgCloseHandle();
    EXPECT_FALSE(catalog.fmgReleaseCatalog());
    EXPECT_FALSE(catalog.fmgReadCatalog(L"One.cat"));
    EXPECT_EQ(read(*file, 4), "four");

    catalog.fmgCloseCheckedFile(file);
    EXPECT_TRUE(catalog.fmgReleaseCatalog());
    // Windows does not delete a file that is held open without delete sharing, so success here
    // shows that the release has closed the handle.
    EXPECT_TRUE(DeleteFileW(L"One.cat"));
}

} // namespace
