/*
 * Loads and saves pilot files whose bytes are put together by hand, so that an error shared by
 * reader and writer cannot hide. A file is a 992-byte header, which holds both record counts,
 * followed by the value records and then the text records. The tests cover the round trip, the
 * limits on texts and counts, damaged files, and the rule that an image without its complete
 * records must not replace a file.
 */
#include "plugins/campaign/pilots/pilot_image.h"
#include "tests/plugins/campaign/pilot_bytes.h"
#include "tests/support/core_test.h"

using testing::ElementsAre;

namespace {

constexpr wchar_t kPath[] = L"Pilot.plt";

std::string storedText(const std::wstring& text)
{
    // The count includes the terminator, so "Kills" is stored as 6 and takes 4 + 12 = 16 bytes.
    return littleEndian<uint32_t>(text.size() + 1) + wideBytes(text + L'\0');
}

std::string storedValues(int16_t firstC = 3)
{
    return littleEndian<int32_t>(-1) + littleEndian<int16_t>(2) + littleEndian(firstC) + littleEndian<int16_t>(3) +
           littleEndian<int32_t>(4);
}

std::string valueRecord(const std::wstring& text)
{
    return storedText(text) + storedValues();
}

/// Its texts are empty but for one.
std::string textRecord(int index, const std::wstring& text)
{
    std::string bytes;
    // All eleven texts are present even when empty: each then takes 6 bytes, a count of 1 and the
    // terminator.
    for (int each = 0; each < 11; ++each)
        bytes += storedText(each == index ? text : L"");
    return bytes;
}

class PilotImage : public CoreTest
{
protected:
    bool load(const std::string& bytes)
    {
        writeFile(kPath, bytes);
        return mnuLoadPilotImage(kPath, m_Image);
    }

    PilotFile m_Image;
};

TEST_F(PilotImage, AFileIsWrittenBackByteForByte)
{
    std::string header = pilotHeader(L"Ilka", 2, 1);
    // Bytes in places the reader gives no meaning to, which must survive loading and saving.
    for (const size_t unknown : {4, 8, 143, 656, 678, 967, 976, 983})
        header[unknown] = 'u';
    const std::string file = header + valueRecord(L"Kills") + valueRecord(L"") + textRecord(10, L"Debrief");
    // The file loaded differs in two places from the one expected back. The eight bytes at 984
    // return as zeros, and the 77 is dropped: the writer puts the 16-bit value that follows it, 3,
    // in both places.
    ASSERT_TRUE(load(patched(patched(file, 984, "pointers"), 992, storedText(L"Kills") + storedValues(77))));
    EXPECT_THAT(m_Image.valueRecords,
                ElementsAre(PilotValueRecord{L"Kills", -1, 2, 3, 4}, PilotValueRecord{L"", -1, 2, 3, 4}));
    ASSERT_EQ(m_Image.textRecords.size(), 1u);
    EXPECT_EQ(m_Image.textRecords[0][10], L"Debrief");

    ASSERT_TRUE(mnuSavePilotImage(kPath, m_Image));
    EXPECT_EQ(readFile(kPath), file);
}

TEST_F(PilotImage, EachTextIsRefusedAboveItsLimitAndCutToItWhenWritten)
{
    // The longest length for each of the eleven texts, without terminator. The 300 characters
    // below exceed them all.
    const size_t longest[] = {62, 254, 62, 62, 254, 254, 254, 62, 258, 258, 258};
    const std::wstring endless(300, L'x');
    m_Image.valueRecords = {{.text = endless}};
    m_Image.textRecords.emplace_back().fill(endless);
    ASSERT_TRUE(mnuSavePilotImage(kPath, m_Image));
    ASSERT_TRUE(mnuLoadPilotImage(kPath, m_Image));
    EXPECT_EQ(m_Image.valueRecords.at(0).text.size(), 62u);

    // A copy, because each load below replaces the records of the image.
    const PilotTextRecord cut = m_Image.textRecords.at(0);
    for (int index = 0; index < 11; ++index) {
        EXPECT_EQ(cut[index].size(), longest[index]) << index;
        EXPECT_FALSE(load(pilotHeader(L"", 0, 1) + textRecord(index, cut[index] + L'x'))) << index;
    }
}

TEST_F(PilotImage, ADamagedFileKeepsItsHeaderAndLosesEveryRecord)
{
    const std::string good = valueRecord(L"Kills");
    const std::string whole = pilotHeader(L"Ilka", 1, 1) + good + textRecord(0, L"Log");
    // Several faults lie just past a limit: 63 characters where 62 fit, 129 value records where
    // 128 are allowed, and 16385 text records where 16384 are.
    const std::pair<const char*, std::string> cases[] = {
        {"a short header", whole.substr(0, 991)},
        {"a short value record", pilotHeader(L"Ilka", 1) + good.substr(0, good.size() - 1)},
        {"a short text record", whole.substr(0, whole.size() - 1)},
        {"a long text", pilotHeader(L"Ilka", 2) + good + valueRecord(std::wstring(63, L'x'))},
        {"a length of 0", pilotHeader(L"Ilka", 1) + littleEndian(0) + storedValues()},
        {"a huge length", patched(whole, 992, littleEndian(-1))},
        {"another version", patched(whole, 0, littleEndian(3))},
        {"too many value records", pilotHeader(L"Ilka", 129) + good},
        {"a negative count", pilotHeader(L"Ilka", -1) + good},
        {"too many text records", pilotHeader(L"Ilka", 0, 16385) + textRecord(0, L"")},
    };
    for (const auto& [fault, bytes] : cases) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(load(whole));
        // The good load before it gives the image records to lose, and clearing the header shows
        // that the name is read anew from the damaged file, even from one of 991 bytes.
        m_Image.header = {};
        EXPECT_FALSE(load(bytes));
        EXPECT_STREQ(m_Image.header.firstName, L"Ilka");
        EXPECT_TRUE(m_Image.valueRecords.empty() && m_Image.textRecords.empty());
        EXPECT_TRUE(m_Image.header.valueRecordCount == 0 && m_Image.header.textRecordCount == 0);
    }
}

TEST_F(PilotImage, AnImageThatMayLackRecordsIsNotSavedOverItsFile)
{
    const std::string whole = pilotHeader(L"Ilka", 1) + valueRecord(L"Kills");
    writeFile(kPath, whole);
    ASSERT_TRUE(mnuLoadPilotHeader(kPath, m_Image));
    EXPECT_FALSE(mnuSavePilotImage(kPath, m_Image));
    ASSERT_TRUE(load(whole));
    mnuFreePilotRecords(m_Image);
    EXPECT_FALSE(mnuSavePilotImage(kPath, m_Image));
    EXPECT_EQ(readFile(kPath), whole);

    // A count of 64 is one above the 62 characters and terminator that fit, so the load fails and
    // the save after it must leave the damaged file as it was.
    const std::string damaged = patched(whole, 992, littleEndian(64));
    EXPECT_FALSE(load(damaged));
    EXPECT_FALSE(mnuSavePilotImage(kPath, m_Image));
    EXPECT_EQ(readFile(kPath), damaged);

    ASSERT_TRUE(load(whole));
    EXPECT_TRUE(mnuSavePilotImage(kPath, m_Image));
}

TEST_F(PilotImage, TextsWithoutTerminatorsEndInsideTheirFields)
{
    // The name fills all 64 characters of its field, so the last is given up for a terminator. The
    // record's text is counted as 2 and keeps both.
    ASSERT_TRUE(load(pilotHeader(std::wstring(64, L'n'), 1) + littleEndian(2) + wideBytes(L"ab") + storedValues()));
    EXPECT_EQ(m_Image.header.firstName, std::wstring(63, L'n'));
    EXPECT_EQ(m_Image.valueRecords.at(0).text, L"ab");
}

TEST_F(PilotImage, AWriteThatFailsLeavesTheOldFile)
{
    const std::string old = pilotHeader(L"Ilka", 1) + valueRecord(L"Kills");
    ASSERT_TRUE(load(old));
    m_Image.valueRecords.resize(129);
    EXPECT_FALSE(mnuSavePilotImage(kPath, m_Image));

    // Now the count is within the limit, so only the open handle can make the save fail.
    m_Image.valueRecords.resize(128);
    {
        // It lets others write, so only a writer that works in place could change the file now.
        const UniqueHandle reader{
            CreateFileW(kPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)};
        EXPECT_FALSE(mnuSavePilotImage(kPath, m_Image));
    }
    EXPECT_EQ(readFile(kPath), old);
    // No temporary file may remain after the failed save.
    EXPECT_THAT(listFolder(), ElementsAre(kPath));

    EXPECT_TRUE(mnuSavePilotImage(kPath, m_Image) && mnuLoadPilotImage(kPath, m_Image));
}

} // namespace
