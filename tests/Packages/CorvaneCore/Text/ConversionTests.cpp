/*
 * Pins down how text and numbers are converted independently of the user's language, together with
 * the neighbouring helpers for cultures, digests and running programs. Most cases sit right at a
 * limit, because the kind of failure matters as much as the value: malformed text, a number out of
 * range and an unsuitable type raise different exceptions. The StringUtil parsers do not throw in
 * these cases but return false or a fallback. The command line cases start real programs and read
 * their output.
 */
#include "Packages/CorvaneCore/Text/ConvertInvariant.h"
#include "Packages/CorvaneCore/Text/CryptoUtil.h"
#include "Packages/CorvaneCore/Text/CultureUtil.h"
#include "Packages/CorvaneCore/Text/StringUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Corvane::Core;
using namespace Runtime;

namespace {

TEST(ConvertInvariant, RoundsDoublesHalfToEven)
{
    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(ConvertInvariant::ToInt32(Variant(2.5)), 2);
    EXPECT_EQ(ConvertInvariant::ToInt32(Variant(3.5)), 4);
    EXPECT_EQ(ConvertInvariant::ToInt32(Variant(-2.5)), -2);
    // The largest signed 64-bit value is about 9.22e18, so 1e19 cannot fit. NaN is reported as an
    // overflow as well.
    EXPECT_THROW(ConvertInvariant::ToInt64(Variant(1e19)), OverflowException);
    EXPECT_THROW(ConvertInvariant::ToInt32(Variant(std::nan(""))), OverflowException);
    EXPECT_THROW(ConvertInvariant::ToInt32(Variant(std::int64_t{1} << 40)), OverflowException);
}

TEST(ConvertInvariant, ReadsTextsTheSameInEveryLanguage)
{
    EXPECT_EQ(ConvertInvariant::ToInt32(" -7 "), -7);
    EXPECT_EQ(ConvertInvariant::ToInt32("+7"), 7);
    // Text is not rounded as a double is: a fraction makes it malformed, whereas too many digits
    // make it an overflow.
    EXPECT_THROW(ConvertInvariant::ToInt32("4.2"), FormatException);
    EXPECT_THROW(ConvertInvariant::ToInt32("99999999999"), OverflowException);
    EXPECT_EQ(ConvertInvariant::ToDouble("1,000.5"), 1000.5);
    EXPECT_EQ(ConvertInvariant::ToDouble(" -1.5e3 "), -1500.0);
    EXPECT_EQ(ConvertInvariant::ToDouble("-Infinity"), -INFINITY);
    EXPECT_TRUE(std::isnan(ConvertInvariant::ToDouble("NaN")));
    EXPECT_THROW(ConvertInvariant::ToDouble("1.5.2"), FormatException);
    EXPECT_THROW(ConvertInvariant::ToDouble("."), FormatException);
    EXPECT_TRUE(ConvertInvariant::ToBoolean(" TRUE "));
    // The text "1" is no boolean, although the number 2 converts to true.
    EXPECT_THROW(ConvertInvariant::ToBoolean("1"), FormatException);
    EXPECT_TRUE(ConvertInvariant::ToBoolean(Variant(2)));
    EXPECT_THROW(ConvertInvariant::ToBoolean(Variant(VariantList{})), InvalidCastException);
}

TEST(ConvertInvariant, KeepsEachIntegerTypeWithinItsRange)
{
    EXPECT_EQ(ConvertInvariant::ToByte(Variant(255)), 255);
    EXPECT_THROW(ConvertInvariant::ToByte(Variant(256)), OverflowException);
    EXPECT_THROW(ConvertInvariant::ToByte(" -1"), OverflowException);
    EXPECT_EQ(ConvertInvariant::ToSByte("-128"), -128);
    EXPECT_THROW(ConvertInvariant::ToSByte(Variant(127.5)), OverflowException) << "rounds to the even 128";
    EXPECT_EQ(ConvertInvariant::ToInt16(Variant(-2.5)), -2);
    EXPECT_EQ(ConvertInvariant::ToUInt16(Variant(true)), 1);
    // Rounding comes before the range check: -0.6 becomes -1 and is refused, -0.4 becomes 0 and
    // passes.
    EXPECT_THROW(ConvertInvariant::ToUInt16(Variant(-0.6)), OverflowException);
    EXPECT_EQ(ConvertInvariant::ToUInt16(Variant(-0.4)), 0);
    EXPECT_EQ(ConvertInvariant::ToUInt32(Variant(4294967295.0)), 4294967295U);
    EXPECT_THROW(ConvertInvariant::ToUInt32(Variant(4294967296.0)), OverflowException);
    EXPECT_EQ(ConvertInvariant::ToUInt64("18446744073709551615"), 18446744073709551615ULL);
    EXPECT_EQ(ConvertInvariant::ToUInt64(Variant(1e19)), 10000000000000000000ULL) << "beyond the signed range";
    // This double is exactly 2 to the power of 64, one more than the largest value.
    EXPECT_THROW(ConvertInvariant::ToUInt64(Variant(1.8446744073709552e19)), OverflowException);
    EXPECT_THROW(ConvertInvariant::ToUInt64(Variant(-1)), OverflowException);
    EXPECT_EQ(ConvertInvariant::ToUInt64(Variant()), 0U);
    EXPECT_EQ(ConvertInvariant::ToString(std::uint64_t{18446744073709551615ULL}), "18446744073709551615");
}

TEST(ConvertInvariant, TakesACharacterFromOneCodeUnitOrItsNumber)
{
    EXPECT_EQ(ConvertInvariant::ToChar("a"), u'a');
    // The two bytes are the UTF-8 form of one UTF-16 unit: 0x04 shifted left by 6 plus 0x31 gives
    // 0x131.
    EXPECT_EQ(ConvertInvariant::ToChar("\xC4\xB1"), u'\u0131');
    EXPECT_EQ(ConvertInvariant::ToChar(Variant("\xE2\x82\xAC")), u'\u20AC');
    EXPECT_EQ(ConvertInvariant::ToChar(Variant(65)), u'A');
    // Among the refused texts are two letters, a character beyond U+FFFF that needs two UTF-16
    // units, a sequence cut off after its first byte, and an overlong form of U+0000.
    for (const char* text : {"", "ab", "\xF0\x9F\x98\x80", "\xC4", "\xC0\x80"})
        EXPECT_THROW(ConvertInvariant::ToChar(text), FormatException) << text;
    EXPECT_THROW(ConvertInvariant::ToChar(Variant(65536)), OverflowException);
    // A double is refused for its type, even when it holds a whole number.
    EXPECT_THROW(ConvertInvariant::ToChar(Variant(65.0)), InvalidCastException);
}

TEST(ConvertInvariant, WritesInvariantTexts)
{
    EXPECT_EQ(ConvertInvariant::ToString(Variant()), "");
    EXPECT_EQ(ConvertInvariant::ToString(Variant(true)), "True");
    EXPECT_EQ(ConvertInvariant::ToString(Variant(1234567.5)), "1234567.5");
    EXPECT_EQ(ConvertInvariant::ToString(Variant(VariantMap{{"a", 1}})), R"({"a":1})");
}

TEST(StringUtil, ParsesWithTheInvariantCulture)
{
    double value = 0;
    // The comma is a group separator here and the size of the groups is not checked, so "1,5"
    // reads as 15 and not as one and a half.
    EXPECT_TRUE(StringUtil::TryParseInvariant("1,5", value));
    EXPECT_EQ(value, 15.0);
    // Starting from 1 shows that a failed parse sets the output to 0 and does not leave the old
    // value.
    std::uint8_t byte = 1;
    EXPECT_FALSE(StringUtil::TryParseInvariant("256", byte));
    EXPECT_EQ(byte, 0);
    std::uint64_t large = 0;
    EXPECT_TRUE(StringUtil::TryParseInvariant("18446744073709551615", large));
    EXPECT_EQ(large, UINT64_MAX);
    EXPECT_EQ(StringUtil::ParseInt("x", 9), 9);
    EXPECT_TRUE(StringUtil::ParseBool("tRuE", false));
    // Parentheses mark a negative amount.
    EXPECT_EQ(StringUtil::ParseFloat("(1,234.5)", 0), -1234.5f);
    // A currency sign and a trailing minus are accepted. The literal is split because the hex
    // escape would otherwise swallow the digit 3 after it.
    EXPECT_EQ(StringUtil::ParseFloat("\xC2\xA4"
                                     "3.5-",
                                     0),
              -3.5f);
    // Two signs are malformed, so the fallback comes back.
    EXPECT_EQ(StringUtil::ParseFloat("-3.5-", 7), 7.0f);
    EXPECT_EQ(StringUtil::ToStringInvariant(1234.5, "N1"), "1,234.5");
}

TEST(CultureUtil, KnowsTheBuiltInCultures)
{
    EXPECT_EQ(CultureUtil::GetCultureInfo("tr"), Culture::Turkish);
    EXPECT_EQ(CultureUtil::GetCultureInfo("en-US"), Culture::English);
    EXPECT_EQ(CultureUtil::GetCultureInfo(""), Culture::Invariant);
    EXPECT_THROW(CultureUtil::GetCultureInfo("xx"), ArgumentException);
}

TEST(CryptoUtil, GivesRawDigests)
{
    // The digests are raw bytes, 20 for SHA-1 and 32 for SHA-256, not hexadecimal text of twice
    // that length.
    EXPECT_EQ(CryptoUtil::ComputeSHA1Hash("abc").size(), 20u);
    // RFC 4231, test case 2.
    const std::string mac = CryptoUtil::ComputeHMACSHA256Hash("Jefe", "what do ya want for nothing?");
    ASSERT_EQ(mac.size(), 32u);
    EXPECT_EQ(static_cast<unsigned char>(mac[0]), 0x5b);
    EXPECT_EQ(static_cast<unsigned char>(mac[31]), 0x43);
}

} // namespace

#include "Packages/CorvaneCore/Text/CommandLine.h"

namespace {

TEST(CommandLine, RunsTheProgramWithoutAShell)
{
    // Quotes still group "a b" into one argument, but $HOME is not expanded and the semicolon does
    // not start a second command. The combined output ends in a newline that printf did not write.
    const CommandLineResults results = CommandLine::Run("printf", R"("%s|%s" "a b" $HOME;x)");
    EXPECT_EQ(results.ExitCode, 0);
    EXPECT_EQ(results.StdOut, "a b|$HOME;x");
    EXPECT_EQ(results.CombinedOutput, "a b|$HOME;x\n");

    // A program that runs and fails is described by its exit code and error output;
    // RunAndThrowOnError turns the same failure into an exception.
    const CommandLineResults failed = CommandLine::Run("ls", "/no/such/folder");
    EXPECT_NE(failed.ExitCode, 0);
    EXPECT_FALSE(failed.StdErr.empty());
    EXPECT_THROW(CommandLine::RunAndThrowOnError("ls", "/no/such/folder"), Exception);
    // Run does not throw for arguments of 1537 characters or for a program that cannot be started.
    // It reports both in the Exception member of the results.
    EXPECT_TRUE(CommandLine::Run("printf", std::string(1537, 'x')).Exception);
    EXPECT_TRUE(CommandLine::Run("/no/such/program", "").Exception);
}

} // namespace
