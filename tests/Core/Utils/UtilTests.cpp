/*
 * Covers the text, number, date and address helpers of Util. Those that depend on the language use
 * the Localization provided by the UtilTest constructor, so switching the language on that shared
 * object changes the next result. The texts are files in a temporary folder, written before a
 * Localization is built from it. Helpers that need no language are tested in the plain
 * UtilTextTest suite.
 */
#include "Core/Utils/ILocalizedImage.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <fstream>

using Quadrel::Core::QueryParameters;
using Quadrel::Core::Util;

namespace {

class UtilTest : public LoopTest
{
protected:
    UtilTest()
    {
        for (const auto* language : {"en", "tr"}) {
            std::filesystem::create_directories(_texts.Path() / language);
            std::ofstream(_texts.Path() / language / "Time.json")
                << R"({"date_format_day": "d", "date_format_hour": "h",
                "date_format_minute": "m", "date_format_second": "s"})";
        }
        _localization = std::make_shared<Platform::Localization>(_texts.Path());
        _localization->SetCurrentLanguageCode("en");
        Platform::Provide<Platform::Localization>(_localization);
    }

    TemporaryFolder _texts;
    std::shared_ptr<Platform::Localization> _localization;
};

TEST_F(UtilTest, ChipFormatShortensLargeAmountsInTheCurrentCulture)
{
    struct Case
    {
        std::int64_t Chip;
        bool Dollar, Full;
        const char* English;
        const char* Turkish;
    };
    // Shortening starts at 1,000,000, skips negative amounts and is turned off by Full. The unit
    // is chosen before rounding, so 999,999,999 becomes 1,000.00 M and not 1.00 B.
    for (const auto& [chip, dollar, full, english, turkish] : {
             // In the last case 1.005 goes up to 1.01, although the nearest double lies just below
             // 1.005 and would print as 1.00.
             Case{999999, false, false, "999,999", "999.999"},
             Case{1000000, false, false, "1.00 M", "1,00 M"},
             Case{1234567, false, false, "1.23 M", "1,23 M"},
             Case{999999999, false, false, "1,000.00 M", "1.000,00 M"},
             Case{1000000000, false, false, "1.00 B", "1,00 B"},
             Case{0, false, false, "0", "0"},
             Case{-5000000, false, false, "-5,000,000", "-5.000.000"},
             Case{12345678, false, true, "12,345,678", "12.345.678"},
             Case{1234567, true, false, "$1.23 M", "$1,23 M"},
             Case{1005000, false, false, "1.01 M", "1,01 M"},
         }) {
        _localization->SetCurrentLanguageCode("en");
        EXPECT_EQ(Util::ChipFormat(chip, dollar, full), english);
        _localization->SetCurrentLanguageCode("tr");
        EXPECT_EQ(Util::ChipFormat(chip, dollar, full), turkish);
    }
    EXPECT_EQ(Util::NumberToString(1234567), "1.234.567");
}

TEST_F(UtilTest, APercentageIsWrittenAsItsLanguageWritesIt)
{
    struct Case
    {
        std::int64_t Percent;
        bool Plus;
        const char* English;
        const char* Turkish;
    };
    // The sign comes before the percent sign in both languages. Plus also marks zero, and a
    // negative number keeps its single minus.
    for (const auto& [percent, plus, english, turkish] : {
             Case{50, false, "50%", "%50"},
             Case{0, true, "+0%", "+%0"},
             Case{0, false, "0%", "%0"},
             Case{10, true, "+10%", "+%10"},
             Case{-5, true, "-5%", "-%5"},
             Case{1500, false, "1,500%", "%1.500"},
         }) {
        _localization->SetCurrentLanguageCode("en");
        EXPECT_EQ(Util::Percent(percent, plus), english);
        _localization->SetCurrentLanguageCode("tr");
        EXPECT_EQ(Util::Percent(percent, plus), turkish);
    }
}

TEST_F(UtilTest, CapitalsFollowTheCurrentLanguage)
{
    _localization->SetCurrentLanguageCode("tr");
    // Turkish pairs i with İ and ı with I, while English turns i into I.
    EXPECT_EQ(Util::ToUpper("Çifte git"), "ÇİFTE GİT");
    EXPECT_EQ(Util::ToUpper("ığüşöç 7x"), "IĞÜŞÖÇ 7X");
    _localization->SetCurrentLanguageCode("en");
    EXPECT_EQ(Util::ToUpper("Go double, İpek"), "GO DOUBLE, İPEK");
    // The division sign has no capital, though it sits among the lower-case letters in Unicode.
    EXPECT_EQ(Util::ToUpper("é÷"), "É÷");
}

TEST_F(UtilTest, NameFormatShortensEveryLaterWord)
{
    EXPECT_EQ(Util::NameFormat("Ali Veli Deli"), "Ali V. D.");
    EXPECT_EQ(Util::NameFormat("Ali"), "Ali");
    EXPECT_EQ(Util::NameFormat("Ali  Veli"), "Ali  V.");
    EXPECT_EQ(Util::NameFormat(" Ali Veli"), " Ali V.");
    // Ş takes two bytes in UTF-8, so the initial has to be cut by character.
    EXPECT_EQ(Util::NameFormat("Ali Şule"), "Ali Ş.");
    EXPECT_EQ(Util::NameFormat(""), "");
}

TEST_F(UtilTest, FormatsDurations)
{
    using Runtime::TimeSpan;
    EXPECT_EQ(Util::FormatDate(TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4)), "1d 2h 3m 4s");
    // After a day, zero hours are still written but zero minutes are left out.
    EXPECT_EQ(Util::FormatDate(TimeSpan::FromSeconds(86405)), "1d 0h 5s");
    EXPECT_EQ(Util::FormatDate(TimeSpan::FromSeconds(61)), "1m 1s");
    EXPECT_EQ(Util::FormatDate(TimeSpan::FromSeconds(5)), "5s");

    EXPECT_EQ(Util::FormatDate(3599), "59:59");
    EXPECT_EQ(Util::FormatDate(3600), "01:00:00");
    EXPECT_EQ(Util::FormatDate(90061, true), "01:01:01:01");
    // 90061 is 1 day, 1 hour, 1 minute and 1 second; without the flag the day is dropped, not
    // turned into hours.
    EXPECT_EQ(Util::FormatDate(90061), "01:01:01");
    EXPECT_EQ(Util::FormatDate(86459), "00:59");
    EXPECT_EQ(Util::FormatDateArray(90061), (std::vector<std::string>{"01", "01", "01"}));
    // Long countdowns keep their days as hours.
    EXPECT_EQ(Util::FormatFullHours(TimeSpan::FromSeconds(90000)), "25:00:00");
    EXPECT_EQ(Util::FormatFullHours(TimeSpan::FromSeconds(86400), true), "24:00:00");
    // The flag drops the hours only when they are zero.
    EXPECT_EQ(Util::FormatFullHours(TimeSpan::FromSeconds(3599), true), "59:59");
    EXPECT_EQ(Util::FormatFullHours(TimeSpan::FromSeconds(3599)), "00:59:59");
    EXPECT_EQ(Util::FormatFullHours(TimeSpan::FromSeconds(-5)), "00:00:00");

    // The first flag allows the day template; without it the day counts as 24 hours, so the next
    // line gets 24 + 1 = 25.
    EXPECT_EQ(Util::FormatTime(90061, true, true, "{0}/{1}", "{0}:{1}:{2}", "{0}:{1}"), "1/1");
    EXPECT_EQ(Util::FormatTime(90061, false, true, "{0}/{1}", "{0}:{1}:{2}", "{0}:{1}"), "25:1:1");
    EXPECT_EQ(Util::FormatTime(3725, false, false, "{0}/{1}", "{0}:{1}:{2}", "{0}:{1}"), "2:5");
    EXPECT_EQ(Util::FormatDateTime(Runtime::DateTime(2024, 3, 5, 14, 7, 0)), "05-03-2024 14:07");
}

TEST_F(UtilTest, ShowsTheSpriteThatTheLanguageNames)
{
    struct Image final : Quadrel::Core::ILocalizedImage
    {
        void ShowSprite(const std::string& spriteName) override { Shown = spriteName; }
        void SetNativeSize() override { Native = true; }
        std::string Shown;
        bool Native = false;
    } image;
    std::ofstream(_texts.Path() / "en" / "Sprites.json") << R"({"vip_badge": "badge_en"})";
    // A new Localization is built and provided because the sprite file was added after the
    // constructor made the first one.
    _localization = std::make_shared<Platform::Localization>(_texts.Path());
    _localization->SetCurrentLanguageCode("en");
    Platform::Provide<Platform::Localization>(_localization);

    EXPECT_TRUE(Util::Localized(&image, "vip_badge", nullptr, true));
    EXPECT_EQ(image.Shown, "badge_en");
    EXPECT_TRUE(image.Native);
    // An empty name, a null image and an unknown name each give false without an error.
    EXPECT_FALSE(Util::Localized(&image, "", nullptr, false));
    EXPECT_FALSE(Util::Localized(nullptr, "vip_badge", nullptr, false));
    EXPECT_FALSE(Util::Localized(&image, "no_such_sprite", nullptr, false));
}

TEST(UtilTextTest, ConvertToIntKeepsTheDigitsAndClampsToTheRange)
{
    // Digits are joined across other characters: "1.25" becomes 125, and a minus is lost.
    EXPECT_EQ(Util::ConvertToInt("1.25 Chips"), 125);
    EXPECT_EQ(Util::ConvertToInt("-42"), 42);
    EXPECT_EQ(Util::ConvertToInt("abc"), 0);
    EXPECT_EQ(Util::ConvertToInt(""), 0);
    EXPECT_EQ(Util::ConvertToInt("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Util::ConvertToInt("9999999999999999999"), INT64_MAX);
    EXPECT_EQ(Util::ConvertToInt("9,223,372,036,854,775,806"), INT64_MAX - 1);
}

TEST(UtilTextTest, ParseQueryStringKeepsTheFirstValueOfARepeatedName)
{
    // A leading question mark is skipped, %20 is decoded, c has no equals sign and is left out,
    // and the value of d ends at the next equals sign.
    EXPECT_EQ(Util::ParseQueryString("?a=1&b=x%20y&c&d=1=2"), (QueryParameters{{"a", "1"}, {"b", "x y"}, {"d", "1"}}));
    EXPECT_EQ(Util::ParseQueryString("a=1&a=2&b=+"), (QueryParameters{{"a", "1"}, {"b", "+"}}));
    EXPECT_EQ(Util::ParseQueryString("c"), QueryParameters{});
    // Text without a pair gives an empty set of parameters, but empty text gives no set at all.
    EXPECT_FALSE(Util::ParseQueryString(""));
}

TEST(UtilTextTest, ValidateEmailFollowsTheAddressPattern)
{
    for (const auto* good : {"ab@cd.com", "ali.veli@mail.example.org", "a@bc.de", "x@192.168.1.255",
                             "şule@posta.com.tr", "first-last_1@my-host.info", "a.b.c@d1.ab"}) {
        EXPECT_TRUE(Util::ValidateEmail(good)) << good;
    }
    // Among the reasons for refusal: the local part starts with a digit, a domain label is one
    // letter long, or the last label falls outside two to four letters.
    for (const auto* bad :
         {"", "a@b.c", "ab@cd.e", "ab@cd.comde", "1@cd.com", "ab@1d.com", "ab@c.com", "ab@@cd.com", "a..b@cd.com",
          "ab@cd..com", "ab@256.1.1.1x", "ab@cd.c0m", "ab cd@ef.com", "abcd.com", "ab@", "@cd.com"}) {
        EXPECT_FALSE(Util::ValidateEmail(bad)) << bad;
    }
    EXPECT_FALSE(Util::ValidateEmail("ab@256.1.1.com"));
    EXPECT_FALSE(Util::ValidateEmail("a@b.c.de"));
    // A numeric host is checked by range: 256 is refused, 250 accepted.
    EXPECT_FALSE(Util::ValidateEmail("ab@256.1.1.1"));
    EXPECT_TRUE(Util::ValidateEmail("ab@250.1.1.1"));
}

TEST(UtilTextTest, ALongInvalidAddressIsRefusedQuickly)
{
    std::string address = "user@";
    for (int label = 0; label < 2000; ++label)
        address += "abcdefghij.";
    // The address has 22,006 characters and goes wrong only at the end, in its one-letter last
    // label; a matcher that backtracks over the labels could exceed the time limit.
    address += "x";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Util::ValidateEmail(address));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST(UtilTextTest, SmallConversions)
{
    EXPECT_EQ(Util::RemoveNewline("a<br>b</br>c<BR>d\ne<Br>"), "abcde<Br>");
    EXPECT_EQ(Util::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Division truncates towards zero, so -1.999 gives -1 and not -2.
    EXPECT_EQ(Util::ConvertFromMsToSec(-1999), -1);
    EXPECT_FLOAT_EQ(Util::Map(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(Util::ToInt(true), 1);

    const auto data = Platform::JsonValue::Parse(R"({"a": "1", "b": {"a": "2", "c": "3"}, "d": 5, "e": null})");
    // The inner a does not replace the outer one, c is lifted to the top, and the number and the
    // null are dropped.
    EXPECT_EQ(Util::Flatten(data.AsObject()),
              (std::map<std::string, std::string, std::less<>>{{"a", "1"}, {"c", "3"}}));
}

} // namespace
