/*
 * Drives the file manager through its interface, with small catalogs and disk files made for each
 * test. Most checks ask for a name and compare the contents that come back, which shows whether
 * the cache, the base folder or a catalog answered. Others follow what the manager keeps between
 * calls: the catalog order and open counts, the handles, the directory stack and the filters on
 * stamp and layout. These settings build up within a test, so the order of its steps matters.
 */
#include "core/containers/string_list.h"
#include "core/files/file_functions.h"
#include "core/files/managed_file.h"
#include "tests/support/catalogs.h"
#include "tests/support/core_test.h"

#include <thread>

namespace {

using testing::ElementsAre;

// The helpers hide the handling of bytes, so that tests can compare plain strings.
class FileManager : public CoreTest
{
protected:
    // A failed ASSERT here leaves only this helper; the calling test goes on with its next line.
    void open(const wchar_t* path, const CatalogContents& files, int priority = kPriorityFixed)
    {
        writeCatalog(path, files);
        ASSERT_EQ(m_Files.fmgOpenCatalog(path, priority), 1);
    }

    static std::string contentsOf(const wchar_t* name, FileSource where = FileSource::Any)
    {
        const auto bytes = readWholeFile(name, where);
        // A missing file gives "(none)", which keeps it apart from a file that exists but is
        // empty.
        return bytes ? std::string{reinterpret_cast<const char*>(bytes->data()), bytes->size()} : "(none)";
    }

    std::string read(int handle, int size)
    {
        std::string bytes(size, '\0');
        // Cuts the string to the count that was read, so a read at the end of a file comes back
        // shorter or empty.
        bytes.resize(m_Files.fmgRead(handle, bytes.data(), size));
        return bytes;
    }

    // Bound while the fixture is constructed, right after the CoreTest base, so the file manager
    // must already be bound by then.
    fmgIFileManagerClass& m_Files = *g_Binding.files;
};

TEST_F(FileManager, LooksInTheCacheThenUnderTheBaseFolderThenInTheCatalogs)
{
    // The capital accented letters must match the small ones asked for below, and the folder Sub
    // must not prevent the match with a bare name.
    open(L"Data.cat", {{L"\u00C9T\u00C9.TXT", "catalog"}});
    const wchar_t* name = L"Sub\\\u00E9t\u00E9.txt";
    EXPECT_EQ(contentsOf(name), "catalog");
    EXPECT_EQ(contentsOf(name, FileSource::Disk), "(none)");

    writeFile(std::wstring{L"Base\\"} + name, "disk");
    m_Files.fmgSetBaseDirectory(L"Base");
    EXPECT_EQ(contentsOf(name), "disk");
    EXPECT_EQ(contentsOf(name, FileSource::Catalogs), "catalog");

    m_Files.fmgSetCacheDirectory(L"Cache");
    // Naming a cache folder is not enough: the write is refused until the cache is enabled.
    EXPECT_EQ(m_Files.fmgWriteCacheFile(name, "cache", 5), 0);
    m_Files.fmgEnableCache(1);
    EXPECT_EQ(m_Files.fmgWriteCacheFile(name, "cache", 5), 1);
    EXPECT_EQ(contentsOf(name), "cache");

    EXPECT_EQ(m_Files.fmgSetCatalogsOnly(1), 0);
    // The cached and disk copies both still exist, but neither is looked at while only catalogs
    // are allowed.
    EXPECT_EQ(contentsOf(name), "catalog");
    EXPECT_EQ(m_Files.fmgFileExists(name, FileSource::Disk), 0);
    EXPECT_EQ(m_Files.fmgFileExists(L"", FileSource::Any), 0);
}

TEST_F(FileManager, AMatchingFolderInAnyCatalogBeatsABareName)
{
    open(L"First.cat", {{L"BACK.BMP", "bare"}});
    open(L"Second.cat", {{L"MENU\\BACK.BMP", "folder"}});
    // First.cat comes earlier in the search, yet MENU\BACK.BMP is tried in every catalog before
    // the bare BACK.BMP is tried in any.
    EXPECT_EQ(contentsOf(L"Data\\Menu\\Back.bmp"), "folder");
    EXPECT_EQ(contentsOf(L"Data\\Back.bmp"), "bare");
}

TEST_F(FileManager, PrioritiesOrderTheSearch)
{
    // A listing shows the order, since every catalog has one name in the same folder.
    const auto order = [&] {
        strListBuffer names{100};
        // The last argument leaves out the extensions, so the one-letter names join into a string
        // such as QPABC.
        m_Files.fmgListCatalogFiles(&names, L"in", L"txt", 1);
        std::wstring letters;
        for (const wchar_t* name : names)
            letters += name;
        return letters;
    };
    // Looking a name up already counts as use and can move its catalog; no file has to be opened.
    const auto use = [&](const wchar_t* name) {
        EXPECT_TRUE(pathFileExists(name));
        return order();
    };
    open(L"A.cat", {{L"IN\\A.TXT", "a"}}, kPriorityFixed);
    open(L"B.cat", {{L"IN\\B.TXT", "b"}}, kPriorityFixed);
    open(L"C.cat", {{L"IN\\C.TXT", "c"}}, kPriorityMovesForward);
    open(L"P.cat", {{L"IN\\P.TXT", "p"}}, kPriorityPinned);
    open(L"Q.cat", {{L"IN\\Q.TXT", "q"}}, kPriorityPinned);
    // A pinned catalog goes to the front when opened, so Q stands before P. The others line up
    // behind in opening order.
    EXPECT_EQ(order(), L"QPABC");
    EXPECT_EQ(m_Files.fmgCountCatalogFiles(L"in", L"txt"), 5);
    // The folder must match as a whole; "n" is only the end of "in".
    EXPECT_EQ(m_Files.fmgCountCatalogFiles(L"n", L"txt"), 0);
    EXPECT_EQ(use(L"in\\b.txt"), L"QPABC");
    // Use moves P to the front of the pinned ones, while the fixed B stayed where it was.
    EXPECT_EQ(use(L"in\\p.txt"), L"PQABC");

    // The call returns the earlier priority. With 3, P keeps its place before Q, and C moves past
    // A and B but not past those two.
    EXPECT_EQ(m_Files.fmgSetCatalogPriority(L"P.cat", 3), kPriorityPinned);
    EXPECT_EQ(use(L"in\\c.txt"), L"PQCAB");
    // Losing its pinned place sends P to the end. Its next use brings it forward again, but only
    // as far as just behind Q.
    m_Files.fmgSetCatalogPriority(L"P.cat", kPriorityMovesForward);
    EXPECT_EQ(order(), L"QCABP");
    EXPECT_EQ(use(L"in\\p.txt"), L"QPCAB");
    m_Files.fmgSetCatalogPriority(L"C.cat", kPriorityFixed);
    m_Files.fmgSetCatalogPriority(L"B.cat", kPriorityPinned);
    // C went to the end when it became fixed, giving QPABC, and pinning B then put it in front.
    EXPECT_EQ(order(), L"BQPAC");
    EXPECT_EQ(m_Files.fmgSetCatalogPriority(L"None.cat", 1), -1);
}

TEST_F(FileManager, CatalogsAreCountedByFileNameAndTheirFilesOutliveThem)
{
    open(L"Data.cat", {{L"A.TXT", "still here"}});
    // No such file exists, but the file name matches an open catalog, so this only adds to its
    // count. Two closes are then needed.
    EXPECT_EQ(m_Files.fmgOpenCatalog(L"Elsewhere\\DATA.CAT", kPriorityPinned), 1);
    m_Files.fmgCloseCatalog(L"data.cat");
    const int handle = m_Files.fmgOpenFile(L"a.txt", FileSource::Any);
    EXPECT_EQ(read(handle, 6), "still ");

    m_Files.fmgCloseCatalog(L"data.cat");
    EXPECT_FALSE(pathFileExists(L"a.txt"));
    // The name can no longer be found, but the open handle still reads the four bytes left of
    // "still here".
    EXPECT_EQ(read(handle, 6), "here");
    m_Files.fmgCloseFile(handle);
    // Deleting works only now that the last handle has let go of the catalog file.
    EXPECT_TRUE(pathDeleteFile(L"Data.cat"));
}

TEST_F(FileManager, AClosedCatalogHandleComesBackFromAnyDirectory)
{
    open(L"Data.cat", {{L"A.TXT", "a"}});
    EXPECT_EQ(contentsOf(L"a.txt"), "a");
    // Creating over the catalog fails because the manager holds it open after a read.
    EXPECT_FALSE(DiskFile::create(L"Data.cat"));
    m_Files.fmgCloseCatalogHandle(L"Data.cat");

    pathMakeDirectory(L"Sub");
    const ScopedDirectory in{L"Sub"};
    // The catalog was opened by a relative path, so coming back from Sub means the manager must
    // reopen it by its full location.
    EXPECT_EQ(contentsOf(L"a.txt"), "a");
    m_Files.fmgCloseAllCatalogHandles();
    EXPECT_TRUE(pathDeleteFile(L"..\\Data.cat"));
    // The catalog is still listed, but its file is gone, so opening an entry fails instead of
    // returning a dead handle.
    EXPECT_EQ(m_Files.fmgOpenFile(L"a.txt", FileSource::Any), kNoFile);
}

TEST_F(FileManager, ACatalogIsReadableUnderAPathWithSlashes)
{
    pathMakeDirectory(L"Mods");
    for (const bool isProtected : {false, true}) {
        const std::wstring path = (m_Scratch.path() / L"Mods" / L"Data.cat").generic_wstring();
        writeCatalog(path.c_str(), {{L"A.TXT", "abc"}}, isProtected);
        ASSERT_EQ(m_Files.fmgOpenCatalog(path.c_str(), kPriorityFixed), 1);
        EXPECT_EQ(contentsOf(L"a.txt"), "abc");
        // Closing matters before the next round, which writes a new catalog under the same name.
        m_Files.fmgCloseCatalog(path.c_str());
    }
}

TEST_F(FileManager, StampsAndLayoutDecideWhichCatalogsOpen)
{
    writeCatalog(L"Plain.cat", {{L"A.TXT", "a"}}, false, 7);
    writeCatalog(L"Safe.cat", {{L"A.TXT", "a"}}, true, 8);
    const auto stampsOpened = [&] {
        // Starts from no open catalogs, so each call reports only what the current filters let in.
        m_Files.fmgCloseAllCatalogs();
        std::vector<int> stamps;
        for (const wchar_t* path : {L"Plain.cat", L"Safe.cat", L"Missing.cat"}) {
            if (m_Files.fmgOpenCatalog(path, kPriorityFixed))
                stamps.push_back(m_Files.fmgGetCatalogStamp(path));
            else
                EXPECT_EQ(m_Files.fmgGetCatalogStamp(path), kNoStamp);
        }
        return stamps;
    };
    EXPECT_THAT(stampsOpened(), ElementsAre(7, 8));
    m_Files.fmgSetRequiredStamp(7);
    EXPECT_THAT(stampsOpened(), ElementsAre(7));
    // kNoStamp lifts a filter, so each limit is tested without the one before it.
    m_Files.fmgSetRequiredStamp(kNoStamp);
    m_Files.fmgSetRefusedStamp(8);
    EXPECT_THAT(stampsOpened(), ElementsAre(7));
    m_Files.fmgSetRefusedStamp(kNoStamp);
    EXPECT_EQ(m_Files.fmgSetProtectedOnly(1), 0);
    EXPECT_THAT(stampsOpened(), ElementsAre(8));
}

TEST_F(FileManager, CatalogHandlesStayPositiveAndDistinctWhenTheyWrap)
{
    open(L"Data.cat", {{L"A.TXT", "held"}, {L"B.TXT", "passing"}});
    const int held = m_Files.fmgOpenFile(L"a.txt", FileSource::Catalogs);
    EXPECT_EQ(held, 65536);
    EXPECT_EQ(ManagedFile(L"b.txt").handle(), 131072);
    // Handles go up in steps of 65536, and a positive int has room for 32767 of them, so 70,000
    // openings wrap more than twice. A negative handle, zero or the held 65536 would all fail the
    // comparison.
    for (int count = 0; count < 70'000; ++count)
        ASSERT_GT(ManagedFile(L"b.txt", FileSource::Catalogs).handle(), held);
    EXPECT_EQ(read(held, 9), "held");
}

TEST_F(FileManager, OnlyDiskFilesAreWrittenAndTold)
{
    pathMakeDirectory(L"Base");
    m_Files.fmgSetBaseDirectory(L"Base");
    const int created = m_Files.fmgCreateFile(L"new.bin");
    EXPECT_EQ(m_Files.fmgWrite(created, "a\nbcd", 5), 5);
    // Two back from the end of five bytes is position 3, so X replaces the c and the position
    // becomes 4.
    EXPECT_EQ(m_Files.fmgSeek(created, -2, SeekOrigin::End), 3);
    EXPECT_EQ(m_Files.fmgWrite(created, "X", 1), 1);
    EXPECT_EQ(m_Files.fmgTell(created), 4);
    m_Files.fmgCloseFile(created);
    EXPECT_EQ(readFile(L"Base\\new.bin"), "a\nbXd");
    EXPECT_EQ(m_Files.fmgCreateFile(L"Missing\\new.bin"), kNoFile);

    open(L"Data.cat", {{L"A.TXT", "a"}});
    const ManagedFile inCatalog{L"a.txt"};
    // A catalog entry and a closed disk handle must both refuse writing and telling.
    for (const int handle : {inCatalog.handle(), created}) {
        EXPECT_EQ(m_Files.fmgWrite(handle, "X", 1), 0);
        EXPECT_EQ(m_Files.fmgTell(handle), -1);
    }
    EXPECT_EQ(read(created, 1), "");
}

TEST_F(FileManager, AChecksumIsOfTheSourceAskedFor)
{
    open(L"Data.cat", {{L"A.TXT", "123456789"}});
    writeFile(L"a.txt", std::string(40'000, 'x'));
    // 0xCBF43926 is the well-known CRC-32 of "123456789", which only the catalog holds. Without a
    // source, the disk copy is taken first.
    EXPECT_EQ(pathGetFileCheckSum(L"a.txt", FileSource::Catalogs), 0xCBF43926);
    EXPECT_EQ(pathGetFileCheckSum(L"a.txt"), 0x73CA5D47u);
    EXPECT_EQ(pathGetFileCheckSum(L"b.txt"), 0xFFFFFFFF);

    EXPECT_EQ(m_Files.fmgCheckFile(L"a.txt", 40'000, 0x73CA5D47), 1);
    EXPECT_EQ(m_Files.fmgCheckFile(L"a.txt", 40'000, 0x73CA5D48), 0);
    // These values describe the catalog copy, but the check finds the disk file of 40,000 bytes
    // first.
    EXPECT_EQ(m_Files.fmgCheckFile(L"a.txt", 9, 0xCBF43926), 0);
    // A missing file does not pass as one with size 0 and checksum 0.
    EXPECT_EQ(m_Files.fmgCheckFile(L"b.txt", 0, 0), 0);
}

TEST_F(FileManager, TheDirectoryStackUnwindsAndIsBounded)
{
    pathMakeDirectory(L"Sub");
    ASSERT_EQ(m_Files.fmgPushDirectory(), 1);
    m_Files.fmgChangeDirectory(L"Sub");
    m_Files.fmgPushDirectory();
    m_Files.fmgChangeDirectory(L"\\");
    m_Files.fmgPopDirectory();
    EXPECT_EQ(std::filesystem::current_path(), m_Scratch.path() / L"Sub");
    m_Files.fmgPopDirectory();
    // One pop more than there were pushes; on an empty stack it must change nothing.
    m_Files.fmgPopDirectory();
    EXPECT_EQ(std::filesystem::current_path(), m_Scratch.path());

    int depth = 0;
    // The limit of 20,000 ends the loop even if the stack had no bound.
    while (depth < 20'000 && m_Files.fmgPushDirectory())
        ++depth;
    EXPECT_EQ(depth, 16384);
    // With the stack full, the present directory cannot be saved, so Sub is not entered although
    // it exists.
    EXPECT_FALSE(ScopedDirectory{L"Sub"});
    EXPECT_EQ(std::filesystem::current_path(), m_Scratch.path());
}

TEST_F(FileManager, DeletingAndCachingStayInsideTheirFolder)
{
    for (const wchar_t* name : {L"save.exe", L"Old\\a.exe", L"Old\\b.txt", L"Old\\Sub\\b.txt"})
        writeFile(name, "x");
    // A missing folder, an empty folder name, a pattern with a folder in it and an unset cache
    // folder must all delete nothing.
    m_Files.fmgDeleteFiles(L"Missing", nullptr);
    m_Files.fmgDeleteFiles(L"", nullptr);
    m_Files.fmgDeleteFiles(L"Old", L"Sub\\*.*");
    m_Files.fmgClearCache();
    m_Files.fmgSetCacheDirectory(nullptr);
    m_Files.fmgClearCache();
    m_Files.fmgDeleteFiles(L"Old", L"*.exe");
    EXPECT_THAT(listFolder(L"Old"), ElementsAre(L"Sub", L"b.txt"));

    m_Files.fmgSetCacheDirectory(L"Old");
    m_Files.fmgEnableCache(1);
    // The write succeeds, but the file stays inside Old: the clearing below removes it, and
    // nothing named escaped appears beside Old.
    EXPECT_EQ(m_Files.fmgWriteCacheFile(L"../escaped", "x", 1), 1);
    m_Files.fmgClearCache();
    // Clearing removes every file directly in the cache folder, b.txt included, but does not go
    // down into Sub.
    EXPECT_THAT(listFolder(L"Old"), ElementsAre(L"Sub"));
    EXPECT_THAT(listFolder(L"Old\\Sub"), ElementsAre(L"b.txt"));
    EXPECT_THAT(listFolder(), ElementsAre(L"Old", L"save.exe"));
}

TEST_F(FileManager, DumpsACatalogWithoutLeavingItOpen)
{
    writeCatalog(L"Data.cat", {{L"MENU\\A.TXT", "abc"}});
    m_Files.fmgDumpCatalog(L"Data.cat", L"Data.txt");
    EXPECT_FALSE(pathFileExists(L"Menu\\a.txt"));

    const std::string listing = readFile(L"Data.txt");
    EXPECT_TRUE(listing.starts_with(utf16File(L"Current time and date = ")));
    // The first line holds the current time, so only the rest is compared, without the two-byte
    // mark that utf16File puts in front. The offset is 44 bytes of header, seeds and stamp, 34 of
    // record and 12 of extension: 90.
    EXPECT_TRUE(listing.ends_with(utf16File(L"\r\nCat Filename          = Data.cat\r\n"
                                            L"Number of files       = 1\r\n"
                                            L"Number of extensions  = 1\r\n"
                                            L"Total size            = 3\r\n"
                                            L"------------------------------------------\r\n"
                                            L"HeaderList Size       = 1\r\n"
                                            L"     0: Offset=        90, Size=         3, MENU\\A.TXT\r\n")
                                      .substr(2)));
}

TEST_F(FileManager, ThreadsReadTheirOwnFilesOfOneCatalog)
{
    const CatalogContents files = {{L"A.FX", std::string(3001, 'a')}, {L"B.TXT", std::string(500, 'b')}};
    writeCatalog(L"Data.cat", files, true);
    m_Files.fmgOpenCatalog(L"Data.cat", kPriorityMovesForward);
    std::vector<std::jthread> readers;
    for (int reader = 0; reader < 4; ++reader) {
        // Two threads read each file, so both the same entry and different ones are read at once.
        // The threads refer to elements of files, which is declared before readers and so outlives
        // their joining.
        readers.emplace_back([&file = files[reader % 2]] {
            for (int round = 0; round < 1000; ++round)
                ASSERT_EQ(contentsOf(file.first.c_str(), FileSource::Catalogs), file.second);
        });
    }
}

} // namespace
