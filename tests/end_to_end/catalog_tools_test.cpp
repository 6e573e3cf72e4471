/*
 * Runs the patching and the compressing tool on small catalogs in the scratch folder and checks
 * exit codes, logs and files. The tests of the fixture take one path: writeReleases puts an old
 * release in Objects and a newer one in new, makePatch or compress derives a file in Objects, and
 * using that file must give the same bytes as in new. The sweeps damage the derived file again and
 * again; a failed use must leave Objects as it was.
 */
#include "tests/support/core_test.h"
#include "tests/support/program.h"
#include "tests/tools/catalog/sample_catalogs.h"
#include "tools/catalog/compressed_catalog.h"
#include "tools/catalog/patch_applier.h"

#include <functional>
#include <random>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
// Neither success nor failure: the command line asked for nothing that the tool does, as when it
// is empty.
constexpr int kNoWork = 2;

int sarnwick(const std::wstring& arguments, const wchar_t* folder = nullptr)
{
    return RunningProgram{SARNWICK_PATH, arguments, folder}.awaitExit();
}

int dellmoor(const std::wstring& arguments)
{
    return RunningProgram{DELLMOOR_PATH, arguments}.awaitExit();
}

// A maker's folder "new" and an installation's folder "Objects", for plain and for protected catalogs.
class CatalogTools : public CoreTest, public testing::WithParamInterface<bool>
{
protected:
    CatalogTools()
    {
        fs::create_directory(L"new");
        fs::create_directory(L"Objects");
    }

    // Both catalogs get the same file name, so the installed one can be compared with its
    // counterpart in new after an update.
    static void writeReleases(const std::wstring& fileName = L"Data.CAT")
    {
        writeCatalog((L"Objects\\" + fileName).c_str(), sampleRelease(1), GetParam(), 1);
        writeCatalog((L"new\\" + fileName).c_str(), sampleRelease(2), GetParam(), 2);
    }

    // The extra keys are appended behind PatchFilename and so belong to the section [Sarnwick];
    // they must be plain key lines without a section of their own.
    static int makePatch(const std::string& fileName = "Data.CAT", const std::string& moreKeys = "")
    {
        writeFile(L"make.ini", "[Sarnwick]\r\nSrcFilename=Objects\\" + fileName + "\r\nDstFilename=new\\" + fileName +
                                   "\r\nPatchFilename=Objects\\data.pat\r\n" + moreKeys);
        return sarnwick(L"make.ini");
    }

    // The tool starts inside Objects, so the bare name data.pat is found there. The other files
    // that a patch names are looked for there too.
    static int applyPatch() { return sarnwick(L"data.pat", L"Objects"); }

    // The key 7 given here has to be given again for expanding. The source lies in new and the
    // result in Objects, so expanding there replaces the old release.
    static int compress(const std::string& fileName = "Data.CAT")
    {
        writeFile(L"pack.ini", "[Action]\r\nCompressFile=TRUE\r\n[Dellmoor]\r\nSrcFilename=new\\" + fileName +
                                   "\r\nDstFilename=Objects\\data.cct\r\n");
        return dellmoor(L"-c:pack.ini -k:7");
    }

    // Comparing bytes is stricter than comparing entries: a difference in the catalog's own header
    // or order would fail as well.
    static void expectInstalled(const std::wstring& fileName = L"Data.CAT")
    {
        EXPECT_EQ(readCatalogBytes(L"Objects\\" + fileName), readFile(L"new\\" + fileName));
    }

    // Each round damages the file, calls use, and accepts either a failure that changes nothing in
    // Objects or a success that leaves readable catalogs. The function passed in must answer with
    // kDone or kFailed.
    static void sweep(const fs::path& file, unsigned rounds, const std::function<int()>& use);
};

// testing::Bool() gives false and true, so each TEST_P of this fixture runs once as Plain and once
// as Protected.
INSTANTIATE_TEST_SUITE_P(, CatalogTools, testing::Bool(),
                         [](const auto& info) { return info.param ? "Protected" : "Plain"; });

TEST_P(CatalogTools, APatchIsMadeAppliedAndThenUpToDate)
{
    writeReleases();
    writeFile(L"forced.lst", "readme");
    ASSERT_EQ(makePatch("Data.CAT", "DiffFilename=forced.lst"), kDone);
    ASSERT_EQ(applyPatch(), kDone);
    expectInstalled();
    EXPECT_THAT(listFolder(L"Objects"), ElementsAre(L"Data.CAT", L"data.out", L"data.pat"));

    // The log is found from the folder that the tool starts in, and the catalog from the patch's.
    EXPECT_EQ(sarnwick(L"..\\Objects\\DATA.PAT ignored", L"new"), kDone);
    expectInstalled();
    // Both runs append to one log in the scratch folder, though one started in Objects and the
    // other in new. A catalog that is already up to date still counts as kDone.
    EXPECT_THAT(readLines(L"Update.log"), ElementsAre(L"Applying patch data.pat", L"Patching Data.CAT...",
                                                      L"Patch Successful! number of files changed=9", kSeparatorLine,
                                                      L"Applying patch ..\\Objects\\DATA.PAT", L"Patching Data.CAT...",
                                                      L"...Data.CAT is already upto date!", kSeparatorLine));
}

TEST_P(CatalogTools, APatchFromTwoSourcesNeedsBoth)
{
    writeReleases();
    // The second source has the opposite protection of the first, so one patch has to read a plain
    // and a protected catalog. It lies outside Objects, where the patch will not find it.
    writeCatalog(L"More.CAT", {sampleRelease(2).back()}, !GetParam());
    ASSERT_EQ(makePatch("Data.CAT", "SrcFilename2=More.CAT"), kDone);

    const auto before = snapshot(L"Objects");
    EXPECT_EQ(applyPatch(), kFailed);
    EXPECT_EQ(snapshot(L"Objects"), before);

    // Moving the second source next to the patch is the one change between the failing and the
    // succeeding run.
    fs::rename(L"More.CAT", L"Objects\\More.CAT");
    EXPECT_EQ(applyPatch(), kDone);
    expectInstalled();
    EXPECT_THAT(readLines(L"Update.log"),
                ElementsAre(L"Applying patch data.pat", L"Patching Data.CAT...",
                            L"***** ERROR: unable to read source catalog .\\More.CAT!", kFailedLine, kSeparatorLine,
                            L"Applying patch data.pat", L"Patching Data.CAT...",
                            L"Patch Successful! number of files changed=7", kSeparatorLine));
}

TEST_P(CatalogTools, AnAddOnCatalogIsPatchedUnderItsOwnExtension)
{
    writeReleases(L"Data.DLC");
    ASSERT_EQ(makePatch("Data.DLC"), kDone);
    EXPECT_EQ(applyPatch(), kDone);
    expectInstalled(L"Data.DLC");
    EXPECT_FALSE(fs::exists(L"Objects\\Data.CAT"));
    EXPECT_EQ(readLines(L"Update.log").at(1), L"Patching Data.DLC...");
}

TEST_P(CatalogTools, ACompressedCatalogExpandsOnlyWithItsKey)
{
    writeReleases();
    ASSERT_EQ(compress(), kDone);

    const auto before = snapshot(L"Objects");
    EXPECT_EQ(dellmoor(L"-d:Objects\\data.cct -k:8"), kFailed);
    EXPECT_EQ(snapshot(L"Objects"), before);

    // The options come in the other order here and the path is quoted; both forms must work.
    EXPECT_EQ(dellmoor(L"-k:7 -d:\"Objects\\data.cct\""), kDone);
    expectInstalled();
    EXPECT_THAT(listFolder(L"Objects"), ElementsAre(L"Data.CAT", L"data.cct", L"data.out"));
}

// A protected catalog holds its own file name, and expanding gives the extension "CAT". So a protected add-on would
// come back as a catalog that opens under no name, in the place of the one installed there.
TEST_P(CatalogTools, AnAddOnIsCompressedOnlyIfItWillOpenOnceExpanded)
{
    writeReleases(L"Addon.DLC");
    writeFile(L"Objects\\Addon.CAT", "installed");
    if (GetParam()) {
        EXPECT_EQ(compress("Addon.DLC"), kFailed);
        EXPECT_EQ(readLines(L"Objects\\data.out").back(), L"Error encountered!");
        // There is no data.cct in this exact listing, so a refused compression leaves no partial
        // result behind.
        EXPECT_THAT(listFolder(L"Objects"), ElementsAre(L"Addon.CAT", L"Addon.DLC", L"data.out"));
        return;
    }
    ASSERT_EQ(compress("Addon.DLC"), kDone);
    EXPECT_EQ(dellmoor(L"-d:Objects\\data.cct -k:7"), kDone);
    // Expanding has replaced the text "installed" with a readable catalog that holds the newer
    // release.
    EXPECT_EQ(readCatalog(L"Objects\\Addon.CAT"), sampleRelease(2));
}

// There is no checksum, so a changed byte of an entry's data goes unnoticed; a catalog that cannot be read must not.
void CatalogTools::sweep(const fs::path& file, unsigned rounds, const std::function<int()>& use)
{
    const auto intact = snapshot(L"Objects");
    const std::string bytes = readFile(file);
    // Seeding with the number of rounds gives the same random numbers in each run, so a failing
    // round can be repeated.
    std::mt19937 random{rounds};
    for (unsigned round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message{} << file << ", round " << round << " of " << rounds);
        // Rounds 0, 4, 8 and so on cut the file short: 3 of 12 rounds, or 75 of 300. The new
        // length is at most the size less one, so at least one byte is lost.
        const bool truncated = round % 4 == 0;
        std::string damaged = bytes.substr(0, truncated ? random() % bytes.size() : bytes.size());
        if (!truncated) {
            // Most of a title is padding, so zeros are passed over, except as the next byte of a field.
            size_t place = random() % (bytes.size() - 3);
            // With a size of 100, place is at most 96 and the offset below adds at most 3, so the
            // last byte, 99, can be reached but not passed.
            while (bytes[place] == 0)
                place = random() % (bytes.size() - 3);
            // The mask is between 1 and 255 and so has at least one bit set, which means that the
            // byte really changes.
            damaged[place + random() % 4] ^= static_cast<char>(1 + random() % 255);
        }
        writeFile(file, damaged);
        // This is taken after the damaged file is written, so that the damage itself does not
        // count as a change made by the tool.
        const auto before = snapshot(L"Objects");

        // A file cut short has to be refused, while a changed byte may pass. The assertion ends
        // the sweep, as later rounds would start from a folder that is no longer the expected one.
        if (const int exitCode = use(); exitCode != kDone || truncated) {
            EXPECT_EQ(exitCode, kFailed);
            ASSERT_EQ(snapshot(L"Objects"), before);
            continue;
        }
        for (const auto& [name, contents] : snapshot(L"Objects")) {
            const fs::path path = L"Objects\\" + name;
            if (before.contains(name) && before.at(name) == contents)
                continue;
            EXPECT_EQ(readCatalog(path.c_str()).size(), sampleRelease(2).size());
            // Each round needs the old release in place, or a patch would meet a catalog that is
            // already updated. So a replaced file gets its first contents back and a new one is
            // removed. The cast to void gives both arms the same type.
            intact.contains(name) ? writeFile(path, intact.at(name)) : void(fs::remove(path));
        }
    }
    // The next sweep reads this file as its undamaged input.
    writeFile(file, bytes);
}

// A process takes long to start, so most rounds call the same code directly.
TEST_P(CatalogTools, DamagedPatchesDoNoHarm)
{
    writeReleases();
    ASSERT_EQ(makePatch(), kDone);
    sweep(L"Objects\\data.pat", 12, applyPatch);
    // Any result other than Failed counts as done here, to match the exit codes that sweep
    // expects.
    sweep(L"Objects\\data.pat", 300,
          [] { return patApplyPatch(L"Objects\\data.pat", L"") == PatchResult::Failed ? kFailed : kDone; });
}

TEST_P(CatalogTools, DamagedCompressedCatalogsDoNoHarm)
{
    writeReleases();
    ASSERT_EQ(compress(), kDone);
    sweep(L"Objects\\data.cct", 12, [] { return dellmoor(L"-d:Objects\\data.cct -k:7"); });
    sweep(L"Objects\\data.cct", 300, [] { return cctExpandCatalog(L"Objects\\data.cct", 7) ? kDone : kFailed; });
}

using CatalogToolsCommandLine = CoreTest;

TEST_F(CatalogToolsCommandLine, AVersionEntryIsAppendedAsPlainText)
{
    EXPECT_EQ(sarnwick(L"Updating to Jun 2027"), kDone);
    // The text holds a format specifier and a Cyrillic letter, and both must reach the log
    // unchanged. The ending .pat does not turn it into a patch to apply.
    EXPECT_EQ(sarnwick(L"UPDATING TO 100%s \u0416.pat"), kDone);
    const std::wstring rule(70, L'=');
    // Turning each digit into 9 lets any date and time match, while the layout is still checked.
    const auto isDate = testing::Truly([](std::wstring line) {
        std::ranges::replace_if(line, iswdigit, L'9');
        return line == L"Date and Time: 99/99/9999 99:99";
    });
    EXPECT_THAT(readLines(L"Update.log"), ElementsAre(rule, L"Updating to Jun 2027", isDate, kSeparatorLine, rule,
                                                      L"UPDATING TO 100%s \u0416.pat", isDate, kSeparatorLine));
}

TEST_F(CatalogToolsCommandLine, TheExitCodeTellsNoWorkFromFailure)
{
    writeFile(L"off.ini", "[Action]\r\nCompressFile=FALSE\r\n");
    writeFile(L"on.ini", "[Action]\r\nCompressFile=TRUE\r\n");
    // A quoted name is no work for this tool, although the other one takes a quoted path after -d.
    for (const wchar_t* arguments : {L"", L"\"data.pat\"", L"my data.pat"})
        EXPECT_EQ(sarnwick(arguments), kNoWork) << arguments;
    // The last two hold a complete -d with its key, yet the -c beside it, switched off or naming
    // no ini file, leaves nothing to do.
    for (const wchar_t* arguments : {L"", L"-d:data.cct", L"-c:on.ini", L"-d:my-data.cct -k:7",
                                     L"-c:off.ini -d:data.cct -k:7", L"-c:data.txt -d:data.cct -k:7"})
        EXPECT_EQ(dellmoor(arguments), kNoWork) << arguments;

    EXPECT_EQ(sarnwick(L"missing.ini"), kFailed);
    // A key of 0 counts as given: -c:on.ini alone is no work, but with -k:0 it is tried and fails.
    for (const wchar_t* arguments : {L"-c:on.ini -k:0", L"-c:missing.ini -k:0", L"-d:missing.cct -k:0"})
        EXPECT_EQ(dellmoor(arguments), kFailed) << arguments;
    EXPECT_THAT(listFolder(), ElementsAre(L"off.ini", L"on.ini"));
}

} // namespace
