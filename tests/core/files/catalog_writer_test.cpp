/*
 * Packs small files into catalogs and checks the result in two ways: by reading it back, and by
 * comparing it with bytes laid out by hand. Sources are first added to a catalog object's list,
 * and fmgWriteCatalog then produces the file. Equal contents are stored once, so some checks count
 * sharing entries or data bytes. The last test makes writes fail and checks that the earlier
 * catalog and the folder listing stay as they were.
 */
#include "core/files/crc32.h"
#include "core/platform/unique_handle.h"
#include "tests/core/files/hand_laid_catalogs.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"

namespace {

using CatalogWriter = CoreTest;
using namespace std::string_literals;

// Sets the length by moving the end of file, so a 2 GiB source needs no 2 GiB of writes.
// CREATE_NEW fails if the path already exists.
void writeSparseFile(const wchar_t* path, int64_t size)
{
    const UniqueHandle file{CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)};
    ASSERT_TRUE(SetFilePointerEx(file.get(), {.QuadPart = size}, nullptr, FILE_BEGIN) && SetEndOfFile(file.get()));
}

TEST_F(CatalogWriter, WhatIsWrittenReadsBackInBothLayouts)
{
    // The same bytes under a transformed and a plain name, and sizes around the untransformed tail.
    const CatalogContents files = {
        {L"PLAIN.TXT", "the same bytes"},
        {L"WATER.FX", "the same bytes"},
        {L"SKY.LST", "the same bytes"},
        {L"AFTER.INI", "the same bytes"},
        {L"ONE.FX", "1"},
        {L"TWO.LST", "22"},
        {L"THREE.FX", "333"},
        {L"README", "no extension"},
        {L"X\\Y\\Z.DDS", std::string(70'001, 'z')},
    };
    for (const bool isProtected : {false, true}) {
        writeCatalog(L"./Data.cat", files, isProtected, 2026);
        EXPECT_EQ(readCatalog(L"DATA.CAT"), files);

        const fmgCatalogClass catalog{L"Data.cat"};
        EXPECT_EQ(catalog.fmgGetStamp(), 2026);
        EXPECT_EQ(catalog.fmgIsProtected(), isProtected);
        // Four entries hold the same bytes. The plain layout keeps one copy for all four; the
        // protected one transforms the .FX and .LST contents, so each stored form serves two
        // entries.
        EXPECT_EQ(catalog.fmgCountSharingFiles(1), isProtected ? 2 : 4);
        EXPECT_EQ(readFile(L"Data.cat").find("the same bytes") == std::string::npos, isProtected);
    }
}

TEST_F(CatalogWriter, LaysThePlainFormatOutByteForByte)
{
    writeFile(L"x\\y\\z.dds", "one");
    writeFile(L"b.dds", "four");
    writeFile(L"copy", "one");
    fmgCatalogClass catalog;
    // The suffix ",1" keeps one folder in the stored name, giving Y\Z.DDS. A missing source is
    // accepted here and dropped when writing, so five added less one removed and one missing
    // leaves three.
    for (const wchar_t* source : {L"x\\y\\z.dds,1", L"missing.bmp", L"unwanted.dds", L"b.dds", L"copy"})
        EXPECT_TRUE(catalog.fmgAddCatalogFile(source));
    EXPECT_FALSE(catalog.fmgAddCatalogFile(L"B.dds"));
    writeFile(L"unwanted.dds", "unwanted");
    EXPECT_TRUE(catalog.fmgRemoveCatalogFile(L"Unwanted.dds"));
    EXPECT_FALSE(catalog.fmgRemoveCatalogFile(L"Unwanted.dds"));

    // Nothing of a protected write may linger in the list.
    ASSERT_TRUE(catalog.fmgWriteCatalog(L"Data.cat", true, 1));
    ASSERT_TRUE(catalog.fmgWriteCatalog(L"Data.cat", false, 9));
    EXPECT_EQ(catalog.fmgGetEntryCount(), 3);

    const std::string written = readFile(L"Data.cat");
    Laid laid;
    // The header takes 24 bytes, the copied seeds 16 and the stamp 4. Records of 28, 24 and 22
    // bytes and extensions of 12 and 6 follow, so data starts at 136. COPY points at 136 again
    // because it shares "one".
    laid.header(4, 0, 3, 2, 7).bytes(written.substr(24, 16)).int32(9);
    laid.int32(136).int32(3).text(L"Y\\Z.DDS").int32(139).int32(4).text(L"B.DDS").int32(136).int32(3).text(L"COPY");
    EXPECT_EQ(written, std::string{laid.text(L"DDS").text(L"").bytes("onefour")});

    ASSERT_TRUE(catalog.fmgWriteCatalog(L"Data.cat", false, 9));
    // Bytes 28 to 35 change with each write, which is why the expected layout above copies them
    // from the written file.
    EXPECT_NE(readFile(L"Data.cat").substr(28, 8), written.substr(28, 8));
}

TEST_F(CatalogWriter, AnEqualChecksumAloneSharesNothing)
{
    // Both texts have 8 bytes and the same CRC-32. Only B and C may share, so the data is 16
    // bytes: 8 would mean the checksum alone decided, 24 that nothing was shared.
    ASSERT_EQ(crc32(std::as_bytes(std::span{"plumless", 8})), crc32(std::as_bytes(std::span{"buckeroo", 8})));
    const CatalogContents files = {{L"A.TXT", "plumless"}, {L"B.TXT", "buckeroo"}, {L"C.TXT", "buckeroo"}};
    writeCatalog(L"Data.cat", files);
    EXPECT_EQ(readCatalog(L"Data.cat"), files);
    EXPECT_EQ(fmgCatalogClass{L"Data.cat"}.fmgGetHeader().dataSize, 16);
}

TEST_F(CatalogWriter, WhatWouldNotReadBackFailsAndLeavesTheEarlierFile)
{
    // This name has 128 characters and is accepted; one more N makes the 129 that must be refused
    // below.
    const std::wstring longest = std::wstring(124, L'N') + L".TXT";
    writeCatalog(L"Data.cat", {{longest, "earlier"}});
    writeFile(L"good.txt", "good");
    writeFile(L"other\\good.txt", "not the same");
    writeFile(L"empty.txt", "");
    writeFile(L"N" + longest, "long");
    writeSparseFile(L"huge.bin", int64_t{1} << 31);
    const auto before = listFolder();

    for (const std::wstring& bad : {L"empty.txt"s, L"N" + longest, L"huge.bin"s, L"other\\good.txt"s}) {
        fmgCatalogClass catalog;
        catalog.fmgAddCatalogFile(L"good.txt");
        catalog.fmgAddCatalogFile(bad.c_str());
        EXPECT_FALSE(catalog.fmgWriteCatalog(L"Data.cat", false, 1)) << bad;
    }

    fmgCatalogClass catalog;
    catalog.fmgAddCatalogFile(L"good.txt");
    EXPECT_FALSE(catalog.fmgWriteCatalog(L"Missing\\Data.cat", false, 1));
    {
        // The open file blocks its replacement. The braces end its life before the catalog is read
        // back.
        const DiskFile inUse = DiskFile::open(L"Data.cat");
        EXPECT_FALSE(catalog.fmgWriteCatalog(L"Data.cat", false, 1));
    }
    EXPECT_EQ(readCatalog(L"Data.cat"), (CatalogContents{{longest, "earlier"}}));
    EXPECT_EQ(listFolder(), before);
}

} // namespace
