#include "core/platform/unique_handle.h"
#include "plugins/support/line_list.h"
#include "tests/support/core_test.h"

namespace {

using Lines = std::vector<std::wstring>;
using LineList = CoreTest;

Lines linesOf(std::string_view bytes, EmptyLines emptyLines)
{
    writeFile("threats.LST", bytes);
    const auto list = LineListFileClass::Load(L"threats", FileSource::Any, emptyLines);
    return {list.begin(), list.end()};
}

TEST_F(LineList, SplitsBothEncodingsAtEveryKindOfLineBreak)
{
    const struct
    {
        std::wstring text;
        Lines untilEmpty;
        Lines kept;
    } cases[] = {
        {L"a\r\nb\r\n\r\nc", {L"a", L"b"}, {L"a", L"b", L"", L"c"}},
        {L"one\ntwo\rthree\n", {L"one", L"two", L"three"}, {L"one", L"two", L"three"}},
        {L"a\n\rb\r", {L"a"}, {L"a", L"", L"b"}},
        {L"\r\n caf\u00E9 \r\n\r\n\r\n", {}, {L"", L" caf\u00E9 "}},
        {L"x", {L"x"}, {L"x"}},
        {L"", {}, {}},
    };
    for (const auto& [text, untilEmpty, kept] : cases) {
        for (const std::string& bytes : {std::string{text.begin(), text.end()}, utf16File(text)}) {
            SCOPED_TRACE(testing::PrintToString(bytes));
            EXPECT_EQ(linesOf(bytes, EmptyLines::EndTheList), untilEmpty);
            EXPECT_EQ(linesOf(bytes, EmptyLines::Keep), kept);
        }
    }
}

TEST_F(LineList, TheCursorAlsoVisitsTrailingEmptyLinesAndThenStops)
{
    writeFile("numbers.txt", "a\r\nb\r\n\r\n");
    auto list = LineListFileClass::Load(L"numbers.txt", FileSource::Disk, EmptyLines::Keep);
    EXPECT_EQ(list.GetCount(), 2);
    Lines walked;
    for (; list.HasCurrent(); list.Next())
        walked.push_back(list.GetCurrent());
    EXPECT_EQ(walked, (Lines{L"a", L"b", L""}));
    EXPECT_EQ(list.GetCurrent(), nullptr);
    list.First();
    EXPECT_STREQ(list.GetCurrent(), L"a");
}

TEST_F(LineList, AFileThatCannotBeHadOrHasNoTextHasNoLines)
{
    writeFile("blank.lst", "\r\n\r\n");
    writeFile("loose.lst", "a");
    writeFile("locked.lst", "a");
    const UniqueHandle lock{CreateFileW(L"locked.lst", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)};

    const std::pair<const wchar_t*, FileSource> cases[] = {{L"missing", FileSource::Any},
                                                           {L"blank", FileSource::Any},
                                                           {L"loose", FileSource::Catalogs},
                                                           {L"locked", FileSource::Any}};
    for (const auto& [name, where] : cases) {
        auto list = LineListFileClass::Load(name, where, EmptyLines::Keep);
        list.First();
        EXPECT_EQ(list.GetCount(), 0) << name;
        EXPECT_EQ(list.GetCurrent(), nullptr) << name;
    }
}

} // namespace
