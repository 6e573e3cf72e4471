/*
 * Turns a pilot file's bytes into a PilotFile and back: a fixed header, then the value records,
 * then the text records, with the header's counts saying how many of each follow. Loading takes
 * the header first, then reads the records through one ByteReader, whose state at the end decides
 * whether they are kept. Readers and writers mirror each other field by field, so a change to one
 * needs the same change in the other. The flag hasAllRecords carries the outcome of a load to the
 * save, which refuses an image that lacks records.
 */
#include "plugins/campaign/pilots/pilot_image.h"

#include "core/files/managed_file.h"
#include "core/text/code_page.h"
#include "core/text/strings.h"

#include <algorithm>

namespace {

// The most characters that a file may give each text, terminator included.
constexpr uint32_t kValueTextLimit = 63;
constexpr std::array<uint32_t, std::tuple_size_v<PilotTextRecord>> kTextLimits{63,  255, 63,  63,  255, 255,
                                                                               255, 63,  259, 259, 259};

std::wstring readText(ByteReader& in, uint32_t limit)
{
    const auto length = in.read<uint32_t>();
    // The count includes the terminator, so an empty text has a count of 1 and a count of 0 is
    // refused.
    if (length < 1 || length > limit)
        in.fail();
    // The size is worked out in 64 bits: a count of 0xFFFFFFFF has been refused above but still
    // reaches this line, and would wrap in 32.
    const std::wstring text = strFromUtf16(in.take(int64_t{length} * int64_t{sizeof(wchar_t)}));
    return text.substr(0, text.find(L'\0'));
}

void writeText(ReplacementFile& out, const std::wstring& text, uint32_t limit)
{
    // One place goes to the terminator: with a limit of 63, at most 62 characters are kept and the
    // count written is 63, the highest that readText takes.
    const std::wstring_view kept = strView(text.c_str()).substr(0, limit - 1);
    out.write(bytesOf(static_cast<uint32_t>(kept.size() + 1)));
    out.write(std::as_bytes(std::span{kept}));
    out.write(bytesOf(L'\0'));
}

void terminateNames(PilotFileHeader& header)
{
    // A name from a file may fill its array without a terminator, and string calls would then run
    // past its end.
    for (wchar_t* name : {header.callsign, header.service, header.lastName, header.firstName})
        strTerminate({name, kRecordNameLength});
}

void clearCounts(PilotFileHeader& header)
{
    header.valueRecordCount = header.textRecordCount = 0;
    std::ranges::fill(header.recordState, 0);
    std::ranges::fill(header.zeros, 0);
}

/// `bytes` are the start of a file.
bool takeHeader(std::span<const std::byte> bytes, PilotFileHeader& header)
{
    // A short file overwrites only the start of the header; most fields behind it keep their
    // earlier values.
    std::ranges::copy(bytes.first(std::min(bytes.size(), sizeof header)), reinterpret_cast<std::byte*>(&header));
    terminateNames(header);
    std::ranges::fill(header.zeros, 0);
    return bytes.size() >= sizeof header;
}

/// False when the count had to be cleared.
bool acceptCount(int32_t& count, int32_t limit)
{
    const bool inRange = count >= 0 && count <= limit;
    if (!inRange)
        count = 0;
    return inRange;
}

template <typename Record>
void readRecords(ByteReader& in, int32_t count, std::vector<Record>& records, bool (*read)(ByteReader&, Record&))
{
    // The record is added before it is read, so a refused one stays as the last element until the
    // loader drops them all.
    while (in.ok() && std::ssize(records) < count)
        read(in, records.emplace_back());
}

} // namespace

bool mnuReadValueRecord(ByteReader& in, PilotValueRecord& record)
{
    record.text = readText(in, kValueTextLimit);
    record.valueA = in.read<int32_t>();
    record.valueB = in.read<int16_t>();
    // The file holds C twice, and the second one counts.
    in.skip(sizeof record.valueC);
    record.valueC = in.read<int16_t>();
    record.valueD = in.read<int32_t>();
    return in.ok();
}

bool mnuReadTextRecord(ByteReader& in, PilotTextRecord& record)
{
    for (size_t index = 0; index < record.size(); ++index)
        record[index] = readText(in, kTextLimits[index]);
    return in.ok();
}

void mnuWriteValueRecord(ReplacementFile& out, const PilotValueRecord& record)
{
    writeText(out, record.text, kValueTextLimit);
    out.write(bytesOf(record.valueA));
    out.write(bytesOf(std::array{record.valueB, record.valueC, record.valueC}));
    out.write(bytesOf(record.valueD));
}

void mnuWriteTextRecord(ReplacementFile& out, const PilotTextRecord& record)
{
    for (size_t index = 0; index < record.size(); ++index)
        writeText(out, record[index], kTextLimits[index]);
}

void mnuFreePilotRecords(PilotFile& image)
{
    image = {.header = image.header, .hasAllRecords = false};
}

bool mnuLoadPilotHeader(const wchar_t* path, PilotFile& image)
{
    mnuFreePilotRecords(image);
    ManagedFile file{path};
    std::array<std::byte, sizeof image.header> bytes;
    return file && takeHeader(std::span{bytes}.first(file.read(bytes)), image.header);
}

bool mnuLoadPilotImage(const wchar_t* path, PilotFile& image)
{
    mnuFreePilotRecords(image);
    PilotFileHeader& header = image.header;
    const auto bytes = readWholeFile(path);
    // A file that does not open leaves the previous header in place, so its counts are cleared
    // lest they describe records that are gone.
    if (!bytes || !takeHeader(*bytes, header)) {
        clearCounts(header);
        return false;
    }
    if (header.version != kPilotFileVersion) {
        header.valueRecordCount = header.textRecordCount = 0;
        return false;
    }

    const bool hasAllValues = acceptCount(header.valueRecordCount, kMaxPilotValueRecords);
    const bool hasAllTexts = acceptCount(header.textRecordCount, kMaxPilotTextRecords);
    ByteReader in{*bytes};
    in.skip(sizeof header);
    readRecords(in, header.valueRecordCount, image.valueRecords, mnuReadValueRecord);
    readRecords(in, header.textRecordCount, image.textRecords, mnuReadTextRecord);
    // Records vary in length, so after a refused one there is no telling where the next begins.
    if (!in.ok()) {
        mnuFreePilotRecords(image);
        clearCounts(header);
    }
    image.hasAllRecords = in.ok() && hasAllValues && hasAllTexts;
    return image.hasAllRecords;
}

bool mnuSavePilotImage(const wchar_t* path, const PilotFile& image)
{
    if (!image.hasAllRecords || std::ssize(image.valueRecords) > kMaxPilotValueRecords ||
        std::ssize(image.textRecords) > kMaxPilotTextRecords)
        return false;

    PilotFileHeader header = image.header;
    header.version = kPilotFileVersion;
    header.valueRecordCount = static_cast<int32_t>(image.valueRecords.size());
    header.textRecordCount = static_cast<int32_t>(image.textRecords.size());
    std::ranges::fill(header.zeros, 0);
    terminateNames(header);

    // The writes are not checked one by one; the result of the commit stands for them all.
    ReplacementFile out{path};
    out.write(bytesOf(header));
    for (const PilotValueRecord& record : image.valueRecords)
        mnuWriteValueRecord(out, record);
    for (const PilotTextRecord& record : image.textRecords)
        mnuWriteTextRecord(out, record);
    return out.commit();
}
