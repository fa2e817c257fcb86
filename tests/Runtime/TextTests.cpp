/*
 * These tests pin down exact text: placeholders and number formats, parsing of enums, integers and
 * dates, and cutting of UTF-8. The format and string tests need no loop, while the date tests use
 * the fixture's clock, which moves only when advanced and sits in a zone three hours ahead of UTC.
 * Expected values lean towards the edges, such as ties in rounding, the ends of a range and
 * malformed input.
 */
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Support/LoopTest.h"

namespace {

// The gap between the values leaves numbers such as 9 without a name, and those are written as
// digits.
enum class Suit { Red = 1, Blue = 5 };
QUADREL_ENUM(Suit, Red, Blue)

TEST(FormatTest, FillsPlaceholdersInAnyOrder)
{
    // Doubled braces stand for one literal brace, so {{{0}}} is an opening brace, the argument and
    // a closing brace.
    EXPECT_EQ(Format("{1} {{{0}}} {1}", "a", true), "True {a} True");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", Suit::Blue, Suit(9), std::optional<int>(), 2.0f), "Blue|9||2");
    EXPECT_EQ(ParseEnum<Suit>("blue", true), Suit::Blue);
    EXPECT_EQ(ParseEnum<Suit>("blue"), std::nullopt);
    // With one argument, index 1 is already out of range; the others are lone braces, a name and a
    // negative index.
    for (const char* bad : {"{1}", "{", "}", "{x}", "{-1}"})
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    // The lenient form does not throw: the unmatched placeholder stays as written and the unused
    // argument is appended.
    EXPECT_EQ(FormatLeniently(Culture::Invariant, "{3}", std::array{FormatArg(7)}), "{3} 7");
}

TEST(FormatTest, WritesNumbersByTheirDecimalValue)
{
    // The double nearest 1.005 lies slightly below it, so rounding the binary value would give 1;
    // rounding its shortest decimal text gives 1.01. Ties go away from zero (0.05 to 0.1), and a
    // negative that rounds to nothing loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.005, "0.##", "1.01"}, {2.0, "0.##", "2"},  {999.999, "N", "1,000.00"},
        {-0.001, "F", "0.00"},   {0.05, "F1", "0.1"}, {4.99, "C", "$4.99"},
        {7, "00", "07"},         {1e15, "", "1E+15"}, {0.0001, "", "0.0001"},
        {0.00001, "R", "1E-05"}, {0, "", "0"},        {0.1, "G17", "0.10000000000000001"},
    };
    for (const auto& [value, spec, expected] : cases)
        EXPECT_EQ(ToText(value, spec), expected) << spec;
    EXPECT_EQ(Format(Culture::Turkish, "{0:N0} {1:N1}", -1234500, 1234.56), "-1.234.500 1.234,6");
    EXPECT_EQ(Format("{0:x4} {0:X4} {1:N0}", 0x1fb, 0), "01fb 01FB 0");
}

TEST(StringsTest, ParsesWholeNumbersOnlyAndCutsByCodePoint)
{
    EXPECT_EQ(ParseInt32(" +12 "), 12);
    // The last one is a single step past the largest 32-bit value and must give no result instead
    // of wrapping round.
    for (const char* bad : {"", "1x", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt32(bad), std::nullopt) << bad;
    EXPECT_EQ(FirstCodePoints("Çağrı", 3), "Çağ");
    // The first four bytes form one code point; C0, 80 and E2 are a byte UTF-8 never uses, a stray
    // continuation and a cut-off lead, and each counts as one.
    EXPECT_EQ(CountCodePoints("\xF0\x9F\x99\x82\xC0\x80\xE2"), 4u);
}

using TimeTest = LoopTest;

TEST_F(TimeTest, DatesFollowTheInjectedClockAndItsZone)
{
    AdvanceSeconds(1.5);
    EXPECT_EQ(DateTime::UtcNow().ToString("o"), "2025-03-12T09:00:01.5000000Z");
    EXPECT_EQ(DateTime::Now().ToString("yyyyMMdd HH:mm:ss.fff'Z'zzz"), "20250312 12:00:01.500Z+03:00");
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), 1741770001);
    // Going to UTC would take three hours off the earliest date, so the result stays at the limit.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::Now().AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    // 1 January 2023 was a Sunday and makes up week 1 alone; the Monday after it opens week 2.
    EXPECT_EQ(DateTime(2023, 1, 2).WeekOfYear(), 2);
}

TEST_F(TimeTest, ReadsAndWritesPatterns)
{
    // The offset is taken off: 03:04:05 at +03:00 is 00:04:05 in UTC.
    EXPECT_EQ(DateTime::TryParse("2025-01-02T03:04:05.25+03:00"), DateTime(2025, 1, 2, 0, 4, 5).AddSeconds(0.25));
    EXPECT_EQ(DateTime::TryParse("01/02/2025 03:04:05"), DateTime(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(DateTime::TryParseExact("20250102-03.04", "yyyyMMdd-HH.mm"), DateTime(2025, 1, 2, 3, 4));
    for (const char* bad : {"", "2025-02-30", "2025-01-02T25:00", "2025-01-02 later"})
        EXPECT_EQ(DateTime::TryParse(bad), std::nullopt) << bad;
    // 90005.5 s is one day (86400), one hour (3600) and 5.5 s. The hh pattern below shows only the
    // hour within the day, 01 and not 25.
    EXPECT_EQ(TimeSpan::FromSeconds(-90005.5).ToString(), "-1.01:00:05.5000000");
    EXPECT_EQ(Format("{0:hh\\:mm\\:ss}", TimeSpan::FromSeconds(90005)), "01:00:05");
}

TEST_F(TimeTest, RoundsSpansToWholeSecondsDownAndUpOnEitherSideOfZero)
{
    struct Case
    {
        TimeSpan Span;
        std::int64_t Down;
        std::int64_t Up;
    };
    // Plain truncation would be right for only one direction on each side of zero: -1.5 must give
    // -2 down and -1 up. The largest and smallest spans hold part of a second, so they round to
    // one second beyond their whole count, and there is no room to add ticks before dividing.
    for (const auto& [span, down, up] : {
             Case{TimeSpan::Zero(), 0, 0},
             Case{TimeSpan::FromSeconds(2), 2, 2},
             Case{TimeSpan::FromSeconds(-2), -2, -2},
             Case{TimeSpan::FromSeconds(1.5), 1, 2},
             Case{TimeSpan::FromSeconds(-1.5), -2, -1},
             Case{TimeSpan::FromTicks(1), 0, 1},
             Case{TimeSpan::FromTicks(-1), -1, 0},
             Case{TimeSpan::MaxValue(), TimeSpan::MaxValue().WholeSeconds(), TimeSpan::MaxValue().WholeSeconds() + 1},
             Case{TimeSpan::MinValue(), TimeSpan::MinValue().WholeSeconds() - 1, TimeSpan::MinValue().WholeSeconds()},
         }) {
        EXPECT_EQ(span.FloorSeconds(), down) << span.ToString();
        EXPECT_EQ(span.CeilSeconds(), up) << span.ToString();
    }
}

} // namespace
