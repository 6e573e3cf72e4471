/*
 * Checks the compressor's output byte for byte, and that these bytes unpack to the entry they came
 * from. Small helpers spell out the expected block codes, keyword definitions and references, and
 * `expectPacked` compares them with the result of one compressor and feeds them to another. Both
 * compressors remember blocks and keywords from entry to entry until `cmpReset`, so the order of
 * the calls within a test matters. For random texts, a slow and simple keyword packer computes
 * what to expect.
 */
#include "tests/tools/catalog/sample_catalogs.h"
#include "tools/catalog/compression/compressor.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

using namespace std::string_literals;

namespace {

struct Packed
{
    PackMethod method;
    std::string bytes;
};

Packed pack(cmpCompressorClass& compressor, const wchar_t* extension, const std::string& entry)
{
    std::string out(cmpPackedBound(entry.size()), '\0');
    const PackedEntry packed =
        compressor.cmpCompressEntry(extension, std::as_writable_bytes(std::span{out}), std::as_bytes(std::span{entry}));
    EXPECT_LE(packed.size, out.size());
    return {packed.method, out.substr(0, packed.size)};
}

std::optional<std::string> unpack(cmpCompressorClass& compressor, const Packed& packed, size_t size)
{
    // Stands behind the space that the compressor is given, so that a write past the end shows,
    // also when unpacking fails.
    const std::string guard(32, '#');
    std::string out = std::string(size, '\0') + guard;
    const bool ok = compressor.cmpDecompressEntry(packed.method, std::as_writable_bytes(std::span{out}).first(size),
                                                  std::as_bytes(std::span{packed.bytes}));
    EXPECT_EQ(out.substr(size), guard);
    return ok ? std::optional{out.substr(0, size)} : std::nullopt;
}

std::string code(uint32_t value)
{
    return little(value);
}

std::string id(size_t value)
{
    // The cast sets the width: an ID takes two bytes, a block code four.
    return little(static_cast<uint16_t>(value));
}

std::string define(const std::string& keyword)
{
    // The ID is not written. It follows from the order of the definitions, counted on from the
    // first ID of the entry.
    return '\1' + keyword;
}

std::string refer(size_t keyword)
{
    // A reference to keyword 1 is the three bytes 02 01 00.
    return '\2' + id(keyword);
}

// The first two bytes of a block matter for its code: "AB" gives 0x7FFF4241 and the filling ".."
// gives 0x7FFF2E2E, if these codes are still free.
std::string block(std::string start, size_t size = 128)
{
    start.resize(size, '.');
    return start;
}

std::string randomText(std::mt19937& random, size_t size, std::string_view alphabet)
{
    std::string text(size, '\0');
    // The generator's numbers are fixed by the standard, while those of the library's
    // distributions are not, so the remainder gives the same texts everywhere.
    for (char& letter : text)
        letter = alphabet[random() % alphabet.size()];
    return text;
}

// One run: each entry must pack to the given bytes and come back from them.
class Compression : public testing::Test
{
protected:
    void expectPacked(const wchar_t* extension, const std::string& entry, PackMethod method,
                      const std::string& bytes = {})
    {
        SCOPED_TRACE(testing::PrintToString(entry.substr(0, 40)));
        const Packed packed = pack(m_Packer, extension, entry);
        EXPECT_EQ(packed.method, method);
        // A stored entry yields no packed bytes, which is why `bytes` may be left out for it and
        // there is nothing to unpack.
        EXPECT_EQ(packed.bytes, bytes);
        if (method != PackMethod::Stored) {
            // Unpacks the expected bytes rather than the packed ones, so the unpacker is held to
            // the format even where the packer strays from it.
            EXPECT_EQ(unpack(m_Unpacker, {method, bytes}, entry.size()), entry);
        }
    }

    // Two objects, so that unpacking cannot lean on what packing has remembered.
    cmpCompressorClass m_Packer;
    cmpCompressorClass m_Unpacker;
};

TEST_F(Compression, RunsAreCountedWhenThatSavesSpace)
{
    // Only the bytes 00 and FF are counted, as a pair of value and length, and a length ends at
    // 255: 300 zeros become 255 + 45, which is 0x2D.
    expectPacked(L"LOD", std::string(300, '\0'), PackMethod::RunLength, "\x00\xFF\x00\x2D"s);
    // A single zero costs two bytes here, but the run of five FF makes up for it: 12 bytes become
    // 10. "BBB" stays as it is.
    expectPacked(L"", "\0A\xFF\xFF\xFF\xFF\xFF\0\0BBB"s, PackMethod::RunLength, "\0\1A\xFF\5\0\2BBB"s);
    expectPacked(L"WAV", block("x", 40) + std::string(255, '\xFF') + block("y", 17), PackMethod::RunLength,
                 block("x", 40) + "\xFF\xFF" + block("y", 17));
    // Pairs would make this 8 bytes instead of 4. The next entry would keep its 3 bytes, and no
    // gain is not enough either.
    expectPacked(L"LOD", "\0\xFF\0\xFF"s, PackMethod::Stored);
    expectPacked(L"LOD", "A\0\0"s, PackMethod::Stored);
    expectPacked(L"jpg", std::string(300, '\0'), PackMethod::Stored);
    expectPacked(L"BMP", std::string(256, '\0'), PackMethod::Stored);
}

TEST_F(Compression, BlocksAreStoredOncePerExtension)
{
    const std::string first = block("AB1");
    const std::string second = block("AB2");
    const std::string image = first + second + "Z";
    // The first block takes the candidate code made of its first two bytes. The second begins
    // alike, finds that code taken and gets the first allocated one, 0x40000000. The rest, "Z",
    // counts as a block with 00 for its second byte. The result is longer than the image, 269
    // bytes against 257, but lets the next entry do with codes alone.
    expectPacked(L"BMP", image, PackMethod::Blocks,
                 code(0x7FFF4241) + first + code(0x40000000) + second + code(0x7FFF005A) + "Z");
    expectPacked(L"bmp", image, PackMethod::Blocks, code(0x7FFF4241) + code(0x40000000) + code(0x7FFF005A));
    // Another extension does not know these blocks and must bring their contents again, yet the
    // codes in use are shared: allocation goes on with 0x20000000, 0x60000000 and 0x10000000.
    expectPacked(L"TGA", first + first + second + "AB", PackMethod::Blocks,
                 code(0x20000000) + first + code(0x20000000) + code(0x60000000) + second + code(0x10000000) + "AB");

    // Both must forget together, or their codes would drift apart. Afterwards the candidate code
    // of "AB" is free again.
    m_Packer.cmpReset();
    m_Unpacker.cmpReset();
    expectPacked(L"DDS", second + second + second, PackMethod::Blocks,
                 code(0x7FFF4241) + second + code(0x7FFF4241) + code(0x7FFF4241));
}

TEST_F(Compression, BlocksGrowWithTheEntry)
{
    // The size grows in steps of 4 once 8192 blocks cannot hold the entry: 132 * 8192 is 1081344,
    // and one byte more needs 136. The exception is 16777217, one more than 2048 * 8192, which
    // still gets 2048; it is the first whole number that a float cannot hold.
    for (const auto& [entrySize, blockSize] : std::map<size_t, size_t>{
             {1048576, 128}, {1048577, 132}, {1081344, 132}, {1081345, 136}, {16777217, 2048}, {16777218, 2052}})
        EXPECT_EQ(cmpBlockSize(entrySize), blockSize) << entrySize;

    // 1048577 bytes make 7943 blocks of 132 and a rest of 101. The first block brings its content
    // and the other 7942 repeat its code. The rest begins alike but is shorter, so it is a block
    // of its own with an allocated code.
    std::string bytes = code(0x7FFF2E2E) + block("", 132);
    for (int repeat = 1; repeat < 7943; ++repeat)
        bytes += code(0x7FFF2E2E);
    expectPacked(L"DDS", block("", 1048577), PackMethod::Blocks, bytes + code(0x40000000) + block("", 101));
}

// All blocks begin alike, so all but the first take allocated codes, up to where these would meet the candidates.
TEST_F(Compression, AllocatedCodesStayBelowTheCandidates)
{
    std::vector<uint32_t> codes{0x7FFF4241};
    // Each round gives the odd multiples of a unit, which is then halved: 0x40000000, then
    // 0x20000000 and 0x60000000, then 0x10000000, 0x30000000 and so on. Codes from 0x7FFF0000 up
    // are left to the candidates.
    for (uint32_t unit = 0x40000000; unit >= 0x4000; unit /= 2) {
        for (uint32_t next = unit; next < 0x7FFF0000; next += 2 * unit)
            codes.push_back(next);
    }
    // The second pass repeats the same blocks without a reset, so codes alone must do.
    for (const bool known : {false, true}) {
        std::string entry;
        std::string bytes;
        for (size_t i = 0; i < codes.size(); ++i) {
            const std::string content = block("AB" + std::to_string(i));
            entry += content;
            bytes += code(codes[i]) + (known ? "" : content);
            // 8000 blocks are 1024000 bytes, which keeps each entry below the size where blocks
            // grow beyond 128 bytes.
            if (i % 8000 == 7999 || i + 1 == codes.size())
                expectPacked(L"DDS", std::exchange(entry, {}), PackMethod::Blocks, std::exchange(bytes, {}));
        }
    }
}

TEST_F(Compression, WindowsSeenFourTimesBecomeKeywords)
{
    const PackMethod keywords = PackMethod::Keywords;
    // The entry opens with the ID that its first new keyword would get, even when it defines none.
    expectPacked(L"INI", "x", keywords, id(1) + "x");
    expectPacked(L"TXT", "Flaps=1Flaps=2Flaps=3", keywords, id(1) + "Flaps=1Flaps=2Flaps=3");
    // The last window of a text is not counted, and counts do not carry over.
    expectPacked(L"TXT", "Flaps=1Flaps=2Flaps=3Flaps=", keywords, id(1) + "Flaps=1Flaps=2Flaps=3Flaps=");
    // The "4" at the end makes the fourth "Flaps=" count. The first occurrence defines the keyword
    // and the others refer to it.
    expectPacked(L"lst", "Flaps=1Flaps=2Flaps=3Flaps=4", keywords,
                 id(1) + define("Flaps=") + "1" + refer(1) + "2" + refer(1) + "3" + refer(1) + "4");
    // The keyword is known from the entry before, although the extension differs, so one
    // occurrence is enough. The last six characters are never replaced.
    expectPacked(L"FX", "Flaps=Flaps=", keywords, id(2) + refer(1) + "Flaps=");
    // "1Flaps" comes four times too, but gives way to the keyword that it overlaps.
    expectPacked(L"MSN", "1Flaps=a1Flaps=b1Flaps=c1Flaps=d", keywords,
                 id(2) + "1" + refer(1) + "a1" + refer(1) + "b1" + refer(1) + "c1" + refer(1) + "d");
    // The byte order mark stays in front, and each character behind it shrinks to one byte.
    expectPacked(L"INI", utf16File(L"Flaps=\u00E9"), keywords, "\xFF\xFE" + id(2) + refer(1) + "\xE9");
    expectPacked(L"INI", utf16File(L""), keywords, "\xFF\xFE" + id(2));
}

TEST_F(Compression, TextThatWouldNotComeBackIsPackedLikeAnyOtherEntry)
{
    const std::string text = "Flaps=1Flaps=2Flaps=3Flaps=4";
    // The bytes 1 and 2 introduce definitions and references, so a text that contains them cannot
    // be packed with keywords.
    expectPacked(L"INI", text + '\1', PackMethod::Stored);
    expectPacked(L"INI", text + "\2\0\0\0"s, PackMethod::RunLength, text + "\2\0\3"s);
    expectPacked(L"TXT", utf16File(L"a\2"), PackMethod::Stored);
    // Characters above U+00FF do not fit into one byte; further down, an odd number of bytes is no
    // UTF-16 text.
    expectPacked(L"TXT", utf16File(L"a\u0416"), PackMethod::Stored);
    expectPacked(L"TXT", utf16File(L"\u0100"), PackMethod::Stored);
    expectPacked(L"TXT", utf16File(L"a") + "b", PackMethod::Stored);
    // Still ID 1: the refused texts have defined nothing, although "Flaps=" came four times in
    // them.
    expectPacked(L"INI", "Flaps=1", PackMethod::Keywords, id(1) + "Flaps=1");
}

// The format's rules with nothing left out for speed: one table of every window of the run.
class PlainKeywordPacker
{
public:
    std::string pack(const std::string& text)
    {
        bool seenAgain = false;
        // Stops one short of the last window, as the format does not count it.
        for (size_t p = 0; p + 7 <= text.size(); ++p) {
            seenAgain |= m_Table.contains(text.substr(p, 6));
            ++m_Table[text.substr(p, 6)].count;
        }
        std::string out = id(m_Keywords + 1);
        size_t p = 0;
        // Without any window seen before, none can reach a count of four, and the whole text
        // leaves through the last line.
        while (seenAgain && p + 6 < text.size()) {
            // Cannot throw: a window with a character behind it was counted above. The last window
            // may be absent, hence `find` for the overlapping ones.
            Record& record = m_Table.at(text.substr(p, 6));
            std::vector<Record*> following;
            for (size_t next = p + 1; next <= p + 5; ++next) {
                if (const auto found = m_Table.find(text.substr(next, 6)); found != m_Table.end())
                    following.push_back(&found->second);
            }
            // A window stays text when it is too rare, or when it is new and a known keyword
            // begins within it. Known keywords pass both checks, since their count never falls
            // below four again.
            if (record.count < 4 || (!record.id && std::ranges::any_of(following, &Record::id))) {
                --record.count;
                out += text[p++];
                continue;
            }
            out += record.id ? refer(record.id) : define(text.substr(p, 6));
            record.id = record.id ? record.id : ++m_Keywords;
            // Windows that begin inside the replaced six characters are used up with them, unless
            // they are keywords themselves.
            for (Record* covered : following)
                covered->count -= covered->id == 0;
            p += 6;
        }
        // Counts end with the entry, except those of keywords, which must be replaced at first
        // sight in later entries.
        for (auto& [window, record] : m_Table)
            record.count = record.id ? record.count : 0;
        return out + text.substr(p);
    }

private:
    struct Record
    {
        int count = 0;
        size_t id = 0;
    };
    std::map<std::string, Record> m_Table;
    size_t m_Keywords = 0;
};

TEST_F(Compression, TheFastKeywordSearchGivesTheBytesOfThePlainOne)
{
    std::mt19937 random{1};
    // Few letters make many repeated and overlapping windows. None of them is 1 or 2, which would
    // rule out the keyword method.
    for (const std::string& alphabet : {"ab"s, "a\0\xFF"s, "aaaabcd"s}) {
        for (int run = 0; run < 10; ++run) {
            PlainKeywordPacker plain;
            m_Packer.cmpReset();
            m_Unpacker.cmpReset();
            for (int entry = 0; entry < 12; ++entry) {
                const std::string text = randomText(random, 1 + random() % (alphabet.size() * 150), alphabet);
                expectPacked(L"TXT", text, PackMethod::Keywords, plain.pack(text));
            }
        }
    }
}

TEST_F(Compression, AFullKeywordListEndsAllReplacing)
{
    // Six characters, exactly one keyword: `word(1)` is "<00001".
    const auto word = [](size_t number) { return "<" + std::to_string(100000 + number).substr(1); };
    // Each text defines one keyword, 32766 in the end. The "." makes the fourth window count, and
    // the unpacker reads along to fill its own list.
    for (size_t number = 1; number < 32767; ++number)
        ASSERT_TRUE(unpack(
            m_Unpacker, pack(m_Packer, L"TXT", word(number) + word(number) + word(number) + word(number) + "."), 25));

    const std::string rest = word(0) + word(0) + word(0) + word(1) + ".";
    // The definition of number 32767 fills the list. From there on even known keywords such as
    // `word(1)` stay text.
    expectPacked(L"TXT", word(0) + rest, PackMethod::Keywords, id(32767) + define(word(0)) + rest);
    expectPacked(L"TXT", rest, PackMethod::Keywords, id(32768) + rest);
    EXPECT_FALSE(unpack(m_Unpacker, {PackMethod::Keywords, id(32768) + define("onemor")}, 6));
}

TEST_F(Compression, DamagedBytesAreRefused)
{
    // A valid entry of one block, which the cases cut short or extend.
    const std::string known = code(0x7FFF2E2E) + block("");
    // The last number is the size asked for. In "run past the end", 0x21 means 33 bytes for 32; in
    // "code out of turn", 0x20000000 comes before 0x40000000 has been given out.
    const std::tuple<const char*, PackMethod, std::string, size_t> cases[] = {
        {"no such method", PackMethod{1}, "a", 1},
        {"run without a count", PackMethod::RunLength, "a\0"s, 2},
        {"run of none", PackMethod::RunLength, "a\0\0"s, 1},
        {"run past the end", PackMethod::RunLength, "\xFF\x21", 32},
        {"bytes past the end", PackMethod::RunLength, block("", 40), 39},
        {"too few bytes", PackMethod::RunLength, block("", 40), 41},
        {"short block", PackMethod::Blocks, known.substr(0, 131), 128},
        {"missing code", PackMethod::Blocks, known, 256},
        {"code of a longer block", PackMethod::Blocks, known + code(0x7FFF2E2E), 129},
        {"code out of turn", PackMethod::Blocks, code(0x20000000) + block(""), 128},
        {"negative code", PackMethod::Blocks, code(0x80000000) + block(""), 128},
        {"bytes left over", PackMethod::Blocks, known + "x", 128},
        {"no first ID", PackMethod::Keywords, "\1", 1},
        {"wrong first ID", PackMethod::Keywords, id(2) + "a", 1},
        {"unknown ID", PackMethod::Keywords, id(1) + define("abcdef") + refer(2), 12},
        {"ID 0", PackMethod::Keywords, id(1) + define("abcdef") + refer(0), 12},
        {"short keyword", PackMethod::Keywords, id(1) + define("abcde"), 6},
        {"keyword past the end", PackMethod::Keywords, id(1) + define("abcdef"), 5},
        {"text past the end", PackMethod::Keywords, id(1) + "abc", 2},
        {"wide text past the end", PackMethod::Keywords, "\xFF\xFE" + id(1) + "abc", 6},
    };
    for (const auto& [what, method, bytes, size] : cases) {
        // Blocks or keywords left over from one case could make the next one valid.
        m_Unpacker.cmpReset();
        EXPECT_FALSE(unpack(m_Unpacker, {method, bytes}, size)) << what;
    }
}

TEST_F(Compression, RunsOfEveryLengthAndPlaceComeBack)
{
    std::mt19937 random{2};
    for (int round = 0; round < 300; ++round) {
        std::string entry;
        std::string bytes;
        for (int run = 0; run < 5; ++run) {
            const std::string literals = randomText(random, random() % 40, "\x01\x7F\x80\xFE");
            // The values alternate, so two runs with no literals between them do not merge into
            // one.
            const char value = run % 2 ? '\0' : '\xFF';
            // From 3 up, a pair always saves space; at most 3 + 252 = 255 still fits into one
            // length byte.
            const size_t length = 3 + random() % (round % 2 ? 20 : 253);
            entry += literals + std::string(length, value);
            bytes += literals + value + static_cast<char>(length);
        }
        expectPacked(L"LOD", entry, PackMethod::RunLength, bytes);
    }
}

} // namespace
