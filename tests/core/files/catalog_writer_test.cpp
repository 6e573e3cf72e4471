#include "core/containers/string_list.h"
#include "core/files/crc32.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"

namespace {

using CatalogWriter = CoreTest;
using testing::ElementsAre;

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
        writeCatalog(L"Data.cat", files, isProtected, 2026);
        EXPECT_EQ(readCatalog(L"DATA.CAT"), files);

        const fmgCatalogClass catalog{L"Data.cat"};
        EXPECT_EQ(catalog.fmgGetStamp(), 2026);
        EXPECT_EQ(catalog.fmgIsProtected(), isProtected);
        EXPECT_EQ(catalog.fmgCountSharingFiles(1), isProtected ? 2 : 4);
        EXPECT_EQ(readFile(L"Data.cat").find("the same bytes") == std::string::npos, isProtected);
    }
}

} // namespace
