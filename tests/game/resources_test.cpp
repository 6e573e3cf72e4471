/*
 * Inspects the resources of the built game program without running it. The helper resource copies
 * one resource out as bytes, which the first test compares or, for icons, parses through
 * imagesOfIcon. The second test goes through the version functions of Windows instead, so the
 * block must also have the structure they expect.
 */
#include "core/platform/byte_reader.h"
#include "core/platform/unique_handle.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// Empty when the game program has no such resource.
std::string resource(const wchar_t* type, const wchar_t* name)
{
    // The program is mapped as data, so none of its code runs. The library is released on return,
    // which is why the bytes are copied into a string.
    const UniqueLibrary program{LoadLibraryExW(GAME_PROGRAM_PATH, nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    const HRSRC found = FindResourceW(program.get(), name, type);
    if (!found)
        return {};
    return {static_cast<const char*>(LockResource(LoadResource(program.get(), found))),
            SizeofResource(program.get(), found)};
}

int imagesOfIcon(int id)
{
    const std::string group = resource(RT_GROUP_ICON, MAKEINTRESOURCEW(id));
    ByteReader reader{std::as_bytes(std::span{group})};
    // An icon group starts with three words: a reserved one, the type and the number of images.
    reader.skip(2 * sizeof(WORD));
    return reader.read<WORD>();
}

TEST(Resources, TheProgramHasItsIconsManifestAndGamesExplorerEntry)
{
    EXPECT_EQ(imagesOfIcon(101), 3);
    EXPECT_GT(imagesOfIcon(102), 0);
    EXPECT_THAT(resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID), HasSubstr("\"asInvoker\""));
    EXPECT_THAT(resource(L"DATA", L"__GDF_THUMBNAIL"), StartsWith("\x89PNG"));

    const std::string bytes = resource(L"DATA", L"__GDF_XML");
    // The text is UTF-16, so the size in bytes is halved to get its length.
    const std::wstring definition{reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
    EXPECT_THAT(definition, StartsWith(L"\uFEFF<?xml"));
    EXPECT_THAT(definition, HasSubstr(L"path=\"Quarnel\\Vantorel Ostmere\\Screenshots\""));
}

TEST(Resources, TheSystemReadsTheVersionBlock)
{
    std::vector<std::byte> block(GetFileVersionInfoSizeW(GAME_PROGRAM_PATH, nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(GAME_PROGRAM_PATH, 0, block.size(), block.data()));
    void* value = nullptr;
    UINT size = 0;

    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &size));
    // Each half holds two parts of a version, the higher in the upper 16 bits: file version 13.7
    // here, and the product version's last two parts, 5 and 35, below.
    EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionMS, 13u << 16 | 7);
    EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwProductVersionLS, 5u << 16 | 35);
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\OriginalFilename", &value, &size));
    EXPECT_STREQ(static_cast<wchar_t*>(value), L"Vantorel Ostmere.exe");
}

} // namespace
