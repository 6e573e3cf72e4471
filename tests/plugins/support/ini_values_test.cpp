#include "plugins/support/ini_values.h"
#include "plugins/support/lookup_table.h"
#include "plugins/support/units.h"
#include "tests/support/core_test.h"
#include "tests/support/date_printer.h"
#include "tests/support/ini_text.h"

namespace {

using testing::ElementsAre;

class IniValues : public CoreTest
{
protected:
    /// What `reader` makes of a key with this text.
    template <typename Reader, typename... More>
    auto read(Reader reader, const wchar_t* text, More... more)
    {
        m_Ini.iniSetString(L"S", L"K", text);
        return reader(m_Ini, L"S", L"K", more...);
    }

    iniFileClass m_Ini{L"none"};
};

TEST_F(IniValues, TooFewFieldsGiveZerosAndExtraOnesAreIgnored)
{
    EXPECT_THAT(read(iniReadIntPair, L"1.5, -2,3"), ElementsAre(1, -2));
    EXPECT_THAT(read(iniReadIntPair, L"1"), ElementsAre(0, 0));
    EXPECT_THAT(read(iniReadIntQuad, L"1,,x,4"), ElementsAre(1, 0, 0, 4));
    EXPECT_THAT(read(iniReadIntQuad, L"1,2,3"), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(read(iniReadColor, L"300,-5,128"), 0xFF0080u);
    EXPECT_EQ(read(iniReadColor, L"1,2"), 0u);

    EXPECT_EQ(read(iniReadVector2<>, L"1.5,2,3"), (Vector2{1.5, 2}));
    EXPECT_EQ(read(iniReadVector2<>, L"1.5"), Vector2{});
    EXPECT_EQ(read(iniReadVector3<>, L"1,2"), (Vector3{1, 2, 0}));
    EXPECT_EQ(read(iniReadVector2<DoubleVector2>, L"16777217,2"), (DoubleVector2{16777217, 2}));
    EXPECT_EQ(read(iniReadVector3<WorldPosition>, L"1,2,16777217"), (WorldPosition{1, 2, 16777217}));
    EXPECT_EQ(read(iniReadAngles, L"90,-180"), (Attitude{.pitch = -3.14159274f, .heading = 1.57079637f, .roll = 0}));
    EXPECT_EQ(read(iniReadAngles, L"10"), Attitude{});

    EXPECT_STREQ(read(iniReadString, L"Mixed", TextCase::Lower).get(), L"mixed");
    EXPECT_EQ(read(iniReadString, L"", TextCase::AsStored), nullptr);
}

TEST_F(IniValues, TimesAndDatesAreCompletedAndNormalised)
{
    EXPECT_EQ(read(iniReadTime, L"12:30"), (TimeOfDayClass{12, 30, 0}));
    EXPECT_EQ(read(iniReadTime, L"1230"), TimeOfDayClass{});
    EXPECT_EQ(read(iniReadTime, L"75:00:08"), (TimeOfDayClass{3, 0, 8}));
    EXPECT_EQ(read(iniReadTime, L"75:00:08").GetDayCarry(), 3);

    const struct
    {
        const wchar_t* text;
        CalendarDate start;
        CalendarDate end;
    } dates[] = {
        {L"2/30/2004", {2004, 3, 1}, {2004, 3, 1}},
        {L"4/2000", {2000, 4, 1}, {2000, 5, 1}},
        {L"1998", {1998, 1, 1}, {1998, 12, 31}},
        {L"", {0, 1, 1}, {9999, 12, 31}},
    };
    for (const auto& [text, start, end] : dates) {
        EXPECT_EQ(read(iniReadDate, text), start);
        EXPECT_EQ(read(iniReadEndDate, text), end);
    }
    EXPECT_EQ(read(iniReadDate, L"6/7/8/1999"), (CalendarDate{1999, 6, 7}));
    EXPECT_EQ(read(iniReadMonthDay, L"7/4"), (CalendarDate{0, 7, 4}));
    EXPECT_EQ(read(iniReadMonthDay, L"7"), (CalendarDate{0, 7, 1}));
    EXPECT_EQ(read(iniReadMonthDay, L""), (CalendarDate{-1, 12, 1}));
}

TEST_F(IniValues, MissingKeysAreAddedEmptyExceptTimesAndWholeDates)
{
    m_Ini.iniSetWriteDefaults(true);
    iniReadTime(m_Ini, L"S", L"Time");
    iniReadDate(m_Ini, L"S", L"Date");
    iniReadMonthDay(m_Ini, L"S", L"MonthDay");
    iniReadVector3(m_Ini, L"S", L"Vector");
    EXPECT_EQ(iniSummary(m_Ini), L"[S] MonthDay= Vector=");
}

TEST_F(IniValues, WritesTheFormsThatItReads)
{
    iniWriteIntPair(m_Ini, L"S", L"a", {1, -2});
    iniWriteIntQuad(m_Ini, L"S", L"b", {1, 2, 3, 4});
    iniWriteColor(m_Ini, L"S", L"c", 0x80FF0102);
    iniWriteVector2(m_Ini, L"S", L"d", Vector2{1, 0.5});
    iniWriteVector3(m_Ini, L"S", L"e", Vector3{1, 2, 3});
    iniWriteAngles(m_Ini, L"S", L"f", {.pitch = 1, .heading = 0.5, .roll = -2});
    iniWriteTime(m_Ini, L"S", L"g", {6, 5, 4});
    iniWriteDate(m_Ini, L"S", L"h", {979, 9, 8});
    iniWriteMonthDay(m_Ini, L"S", L"i", {1979, 7, 4});
    EXPECT_EQ(iniSummary(m_Ini), L"[S] a=1,-2 b=1,2,3,4 c=255,1,2 d=1.000000,0.500000 e=1.000000,2.000000,3.000000 "
                                 L"f=28.647890,57.295780,-114.591559 g=06:05:04 h=09/08/0979 i=07/04");
}

TEST_F(IniValues, AFloatListTellsWhetherItWasLongEnough)
{
    std::array<float, 3> values{9, 9, 9};
    EXPECT_FALSE(read(iniReadFloatList, L"1,2", std::span{values}));
    EXPECT_THAT(values, ElementsAre(1, 2, 0));
    const std::wstring longerThanOtherValues = L"4," + std::wstring(1000, L' ') + L"5,6,7";
    EXPECT_TRUE(read(iniReadFloatList, longerThanOtherValues.c_str(), std::span{values}));
    EXPECT_THAT(values, ElementsAre(4, 5, 6));
    EXPECT_TRUE(read(iniReadFloatList, L"", std::span{values}.first(1)));
    EXPECT_FALSE(read(iniReadFloatList, L"1", std::span<float>{}));
}

TEST_F(IniValues, CopiesASectionAndReportsWhatDidNotFit)
{
    iniFileClass source = iniFrom("[S]\na=1\nb=" + std::string(1000, 'x') + "\n[Empty]");
    source.iniSetInt(L"S", L"c", 3);
    m_Ini.iniSetInt(L"S", L"c", 0);
    EXPECT_TRUE(iniCopySection(m_Ini, source, L"S"));
    EXPECT_FALSE(iniCopySection(m_Ini, source, L"Empty"));
    EXPECT_FALSE(iniCopySection(m_Ini, source, L"Missing"));
    EXPECT_EQ(iniSummary(m_Ini), L"[S] c=3 a=1 b=" + std::wstring(1000, L'x'));

    iniFileClass small{L"none", {.extraSize = 100}};
    EXPECT_FALSE(iniCopySection(small, source, L"S"));
    EXPECT_EQ(iniSummary(small), L"[S] a=1 c=3");
}

TEST_F(IniValues, ReadsALookupTable)
{
    iniFileClass ini = iniFrom("[S]\nDragNumData=3\nDragDeltaX=0.25\nDragStartX=-1\nDragData=5,6\n"
                               "HugeNumData=2000000000");
    LookupTable1DClass table;
    EXPECT_TRUE(iniReadLookupTable1D(ini, L"S", L"Drag", table));
    EXPECT_FALSE(iniReadLookupTable1D(ini, L"S", L"Lift", table));
    EXPECT_THAT((std::array{table.startX, table.deltaX, table.inverseDeltaX}), ElementsAre(-1, 0.25, 4));
    EXPECT_THAT(std::vector(table.values.get(), table.values.get() + table.count), ElementsAre(5, 6, 0));

    EXPECT_TRUE(table.Set(1, 0, 0, &table.values[1]));
    EXPECT_EQ(table.values[0], 6);
    EXPECT_FALSE(iniReadLookupTable1D(ini, L"S", L"Huge", table));
    EXPECT_EQ(table.count, 0);
}

TEST(Units, ANameOrANumberGivesAFactorAndAnythingElseOne)
{
    const std::pair<const wchar_t*, float> cases[] = {
        {L"knots", 0.514444f}, {L"MPH", 0.447027f}, {L"KM", 1000},    {L"KMPH", 0.277778f},
        {L"0.5", 0.5f},        {L"0", 1},           {L"INFANTRY", 1}, {L"", 1},
        {nullptr, 1},
    };
    for (const auto& [name, factor] : cases)
        EXPECT_EQ(unitGetFactor(name), factor) << testing::PrintToString(name);
}

} // namespace
