/*
 * Fixes the exact output of the URL, HTML, JavaScript and query string conversions, down to the
 * case of hexadecimal digits. Malformed input mostly passes through unchanged instead of raising
 * an error, so the decoding cases mix good and broken sequences in one text.
 */
#include "Packages/CorvaneCore/Text/HttpUtility.h"
#include "Packages/CorvaneCore/Text/NameValueCollection.h"
#include "Packages/CorvaneCore/Text/UriUtils.h"

#include <gtest/gtest.h>

using namespace Corvane::Core;

namespace {

TEST(HttpUtility, EncodesForForms)
{
    EXPECT_EQ(HttpUtility::UrlEncode("a b&c"), "a+b%26c");
    EXPECT_EQ(HttpUtility::UrlEncode("é"), "%c3%a9");
    EXPECT_EQ(HttpUtility::UrlEncode("(x)!*-._~"), "(x)!*-._%7e");
    // The escapes are UTF-16 units, so a character beyond U+FFFF takes two, d83d and de00.
    EXPECT_EQ(HttpUtility::UrlEncodeUnicode("aé 😀"), "a%u00e9+%ud83d%ude00");
    // Path encoding writes a space as %20, not as a plus.
    EXPECT_EQ(HttpUtility::UrlPathEncode("/a b/é?x"), "/a%20b/%c3%a9?x");
}

TEST(HttpUtility, DecodesWhatIsWellFormedOnly)
{
    EXPECT_EQ(HttpUtility::UrlDecode("100%"), "100%");
    EXPECT_EQ(HttpUtility::UrlDecode("a+b"), "a b");
    // Both escape forms are decoded, and the broken %zz and %u12 stay as they were written.
    EXPECT_EQ(HttpUtility::UrlDecode("%c3%A9%zz%u00e9%ud83d%ude00%u12"), "é%zzé😀%u12");
    // Half a surrogate pair is no character and turns into U+FFFD.
    EXPECT_EQ(HttpUtility::UrlDecode("%ud83dx"), "\xEF\xBF\xBDx");
}

TEST(HttpUtility, EncodesAndDecodesHtml)
{
    EXPECT_EQ(HttpUtility::HtmlEncode("<a href='x'>\"&\"</a>"),
              "&lt;a href=&#39;x&#39;&gt;&quot;&amp;&quot;&lt;/a&gt;");
    // U+00E9 becomes its decimal number 233 and U+FF1C becomes 65308, while the euro sign is left
    // alone.
    EXPECT_EQ(HttpUtility::HtmlEncode("é\xEF\xBC\x9C€"), "&#233;&#65308;€");
    EXPECT_EQ(HttpUtility::HtmlAttributeEncode("<a>'&\""), "&lt;a>&#39;&amp;&quot;");
    // An entity needs a known name or number and its semicolon; "&amp " lacks the semicolon and
    // stays.
    EXPECT_EQ(HttpUtility::HtmlDecode("&amp;&nbsp;&euro;&hearts;&#65;&#x42;&#X43;&bogus;&amp &;&#;"),
              "&\u00a0€♥ABC&bogus;&amp &;&#;");
    EXPECT_EQ(HttpUtility::HtmlEntityCount(), 252u);
}

TEST(HttpUtility, EncodesForJavaScript)
{
    EXPECT_EQ(HttpUtility::JavaScriptStringEncode("a\"b\\c\n\x01'<>"), "a\\\"b\\\\c\\n\\u0001\\u0027\\u003c\\u003e");
}

TEST(HttpUtility, ParsesQueryStringsKeepingRepeatedNames)
{
    // The part "b" has no equals sign and is kept as a value without a name. "&amp;" separates
    // like a plain ampersand, so the last name is "c".
    const NameValueCollection query = HttpUtility::ParseQueryString("?a=1&b&a=2&amp;c=x%20y+z");
    EXPECT_EQ(query.GetValues("a"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(query.GetValues(std::nullopt), (std::vector<std::string>{"b"}));
    EXPECT_EQ(query.GetValues("c"), (std::vector<std::string>{"x y z"}));
    EXPECT_EQ(query.ToString(), "a=1&b&a=2&c=x+y+z");
    EXPECT_TRUE(HttpUtility::ParseQueryString("?").empty());
    EXPECT_TRUE(HttpUtility::ParseQueryString("").empty());
}

TEST(UriUtils, SplitsAndExtendsQueries)
{
    // Semicolons separate too, "=d" becomes a key without a value, and the value "f=g" keeps its
    // own equals sign.
    const auto list = UriUtils::GetQueryInfoList("https://x.test/p?a=1;b=2&c&=d&e=f=g");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list,
              (KeyValueList<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"c", ""}, {"d", ""}, {"e", "f=g"}}));
    EXPECT_FALSE(UriUtils::GetQueryInfoList("relative/path?a=1"));
    EXPECT_TRUE(UriUtils::GetQueryInfoList("https://x.test/")->empty());

    EXPECT_EQ(UriUtils::AddQueryInfoList("https://x.test/p", {{"a", "1"}, {"b", ""}}), "https://x.test/p?a=1&b=");
    EXPECT_EQ(UriUtils::AddQueryInfoList("https://x.test/p?z=0", {{"a", "1"}}), "https://x.test/p?z=0&a=1");
    EXPECT_EQ(UriUtils::AddQueryInfoList("https://x.test/p?z=0", {}), "https://x.test/p?z=0");
}

} // namespace
