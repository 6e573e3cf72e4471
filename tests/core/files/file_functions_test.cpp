/*
 * Exercises the free path functions and ScopedDirectory against real files in a scratch folder.
 * Copying and whole-file reading go through the bound file manager, so they see catalogs as well
 * as the disk, and they fail once the core services are stopped. Making, changing, moving and
 * deleting work on the disk without that binding.
 */
#include "core/containers/string_list.h"
#include "core/files/file_functions.h"
#include "core/files/managed_file.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"

namespace {

using FileFunctions = CoreTest;
using testing::UnorderedElementsAre;

std::vector<std::wstring> textsOf(const strListBuffer& list)
{
    // Turns the listed pointers into std::wstring, so that matchers compare text and not
    // addresses.
    return {list.begin(), list.end()};
}

TEST_F(FileFunctions, CopyTakesTheDiskFirstUnlessToldOtherwise)
{
    writeCatalog(L"Data.cat", {{L"BOTH.BAK", "catalog"}, {L"ONLY.BAK", "only"}});
    g_Binding.files->fmgOpenCatalog(L"Data.cat", kPriorityFixed);
    writeFile(L"Both.bak", "from the disk");

    EXPECT_TRUE(pathCopyFile(L"Copy.ini", L"Both.bak", FileSource::Any));
    EXPECT_EQ(readFile(L"Copy.ini"), "from the disk");
    EXPECT_TRUE(pathCopyFile(L"Copy.ini", L"Both.bak", FileSource::Catalogs));
    EXPECT_FALSE(pathCopyFile(L"Copy.ini", L"None.bak", FileSource::Any));
    // The catalog copy has replaced the earlier disk copy, and the failed copy of None.bak has
    // left Copy.ini alone.
    EXPECT_EQ(readFile(L"Copy.ini"), "catalog");

    g_Binding.files->fmgSetBaseDirectory(L"Base");
    // The destination lies under the base folder, which the copy does not create, so it fails
    // until Base exists.
    EXPECT_FALSE(pathCopyFile(L"Copy.ini", L"Only.bak", FileSource::Any));
    pathMakeDirectory(L"Base");
    EXPECT_TRUE(pathCopyFile(L"Copy.ini", L"Only.bak", FileSource::Any));
    EXPECT_EQ(readFile(L"Base\\Copy.ini"), "only");
}

TEST_F(FileFunctions, FilesAndFoldersAreListedApart)
{
    for (const wchar_t* name : {L"a.bmp", L"b.x.bmp", L"c.jpg", L"folder.bmp\\d.bmp", L"other\\e"})
        writeFile(name, "x");
    // Only a.bmp and b.x.bmp count: folder.bmp matches the pattern but is a folder, and d.bmp lies
    // a level below.
    EXPECT_EQ(pathCountFiles(L"*.BMP"), 2);
    EXPECT_EQ(pathCountFiles(L"*.none"), 0);
    EXPECT_EQ(pathCountDirectories(), 2);

    strListBuffer names{100};
    // Passing true drops the last extension only, so b.x.bmp becomes b.x. Each call adds to the
    // same list.
    pathListFiles(names, L"*.BMP", true);
    pathListFiles(names, L"*.JPG", false);
    pathListDirectories(names);
    EXPECT_THAT(textsOf(names), UnorderedElementsAre(L"a", L"b.x", L"c.jpg", L"folder.bmp", L"other"));
    EXPECT_TRUE(pathDirectoryExists(L"other\\"));
    EXPECT_FALSE(pathDirectoryExists(L"a.bmp"));
}

TEST_F(FileFunctions, AScopedDirectorySaysWhetherItWasEntered)
{
    writeFile(L"Sub\\empty.txt", "");
    {
        const ScopedDirectory in{L"Sub"};
        EXPECT_TRUE(in);
        // The failed attempt must leave Sub as the current directory, since the next line reads
        // empty.txt from there. That read gives an empty result, not a missing one.
        EXPECT_FALSE(ScopedDirectory{L"Missing"});
        EXPECT_THAT(readWholeFile(L"empty.txt"), testing::Optional(testing::IsEmpty()));
    }
    EXPECT_EQ(std::filesystem::current_path(), m_Scratch.path());
}

TEST_F(FileFunctions, UnboundOnlyTheDiskFunctionsWork)
{
    sysStopCoreServices();
    writeFile(L"a.txt", "a");
    EXPECT_FALSE(pathFileExists(L"a.txt"));
    EXPECT_FALSE(pathCopyFile(L"b.txt", L"a.txt", FileSource::Any));
    EXPECT_FALSE(readWholeFile(L"a.txt"));
    EXPECT_FALSE(pathPushDirectory());

    // The destination comes first, so a.txt moves from the parent into Sub. Each step relies on
    // the one before it.
    EXPECT_TRUE(pathMakeDirectory(L"Sub") && pathChangeDirectory(L"Sub") && pathMoveFile(L"b.txt", L"..\\a.txt"));
    EXPECT_TRUE(pathChangeDirectory(L".."));
    // Sub still holds b.txt, and only an empty folder can be removed.
    EXPECT_FALSE(pathRemoveDirectory(L"Sub"));
    EXPECT_TRUE(pathDeleteFile(L"Sub\\b.txt") && pathRemoveDirectory(L"Sub"));
    EXPECT_THAT(listFolder(), testing::IsEmpty());
}

} // namespace
