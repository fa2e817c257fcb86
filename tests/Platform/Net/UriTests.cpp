/*
 * Checks how addresses are split, normalised, refused and escaped, comparing results with literal
 * texts.
 */
#include "Platform/Net/Uri.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

TEST(Uri, SplitsAndNormalises)
{
    // Outer spaces go, scheme and host become lower case, and "ç" becomes its two UTF-8 bytes,
    // "%C3%A7". The existing "%2F" and the double slash stay.
    const Uri uri = Uri::Parse(" HTTPS://me@Example.TEST:8443//gift/ç?a=b c&d=%2F?#top ");
    EXPECT_EQ(uri.Host, "example.test");
    EXPECT_EQ(uri.Port, 8443);
    EXPECT_EQ(uri.Query, "a=b%20c&d=%2F?");
    EXPECT_EQ(uri.ToString(), "https://me@example.test:8443//gift/%C3%A7?a=b%20c&d=%2F?#top");
    EXPECT_EQ(Uri::Parse("http://[::1]").ToString(), "http://[::1]/");
    EXPECT_EQ(Uri::Parse("mailto:a@b.test").Path, "a@b.test");
    EXPECT_EQ(Uri::Parse("game://?x=1").Query, "x=1");
}

TEST(Uri, RefusesWhatIsNotAbsolute)
{
    for (const char* text : {"", "a/b", "://a", "1a://b", "http:", "http://", "http:a", "http://a:x", "http://a:65536",
                             "http://a b", "http://[::1", "http://a\\b"}) {
        // TryParse reports failure by an empty result, not by throwing.
        EXPECT_FALSE(Uri::TryParse(text)) << text;
    }
}

TEST(Uri, EscapesData)
{
    EXPECT_EQ(Uri::EscapeDataString("a b&ç~"), "a%20b%26%C3%A7~");
    EXPECT_EQ(Uri::UnescapeDataString("a%20b+%zz%C3%a7%2"), "a b+%zzç%2");
}

} // namespace
