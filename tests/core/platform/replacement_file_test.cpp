/*
 * Checks that new contents reach a file in one step or not at all. Each test starts with Save.dat
 * holding "old", then commits, abandons or is refused, and looks at both the bytes and the folder
 * listing, where a leftover temporary file would appear.
 */
#include "core/platform/replacement_file.h"
#include "core/text/paths.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

std::span<const std::byte> bytes(std::string_view text)
{
    return std::as_bytes(std::span{text});
}

class Replacement : public testing::Test
{
protected:
    Replacement() { writeFile(L"Save.dat", "old"); }

    ScratchFolder m_Scratch;
};

TEST_F(Replacement, TakesTheTargetsPlaceOnlyAtTheCommit)
{
    // An existing file with a likely temporary name must be neither used nor removed.
    writeFile(L"Save.TMP", "somebody's");
    const std::string large(200'000, 'x');
    ReplacementFile file{L"Save.dat"};
    file.write(bytes("????"));
    file.write(bytes(large));
    file.overwrite(0, bytes("head"));
    file.write(bytes("tail"));
    EXPECT_EQ(readFile(L"Save.dat"), "old");

    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFile(L"Save.dat"), "head" + large + "tail");
    EXPECT_EQ(readFile(L"Save.TMP"), "somebody's");
    EXPECT_THAT(listFolder(), ElementsAre(L"Save.TMP", L"Save.dat"));
}

TEST_F(Replacement, LeavesEverythingAsItWasWhenAbandonedOrRefused)
{
    // The temporary object dies at the end of this line without a commit.
    ReplacementFile{L"Save.dat"}.write(bytes("abandoned"));
    {
        const UniqueHandle inUse{
            CreateFileW(L"Save.dat", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
        EXPECT_FALSE(replaceFile(L"Save.dat", bytes("refused")));
    }
    EXPECT_FALSE(replaceFile(L"Missing\\Save.dat", bytes("no folder")));
    // The name is longer than a PathBuffer holds; writing to the shortened path would create a
    // different file.
    const PathBuffer cutShort{(m_Scratch.path() / std::wstring(kPathLength, L'a')).native()};
    EXPECT_FALSE(replaceFile(cutShort, bytes("under another name")));

    EXPECT_EQ(readFile(L"Save.dat"), "old");
    EXPECT_THAT(listFolder(), ElementsAre(L"Save.dat"));
}

} // namespace
