/*
 * Checks that the text encodings and gzip restore their input and give no value for malformed
 * input.
 */
#include "Platform/Crypto/Encoding.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

TEST(Encoding, Base64RoundTripsAndRefusesMalformedText)
{
    // The last pair yields + and /, the two characters that the URL form replaces.
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
        EXPECT_EQ(FromBase64Url(ToBase64Url(bytes)), bytes);
    }
    EXPECT_EQ(ToBase64Url("\xFB\xFF"), "-_8");
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!==", "===="}) {
        EXPECT_FALSE(FromBase64(text)) << text;
    }
    // An odd number of digits fails, and so does a sign, even at an even length.
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_FALSE(FromHex("-1"));
}

TEST(Encoding, GunzipRefusesCutAndOversizedContent)
{
    const std::string content(100'000, 'a');
    const std::string compressed = Gzip(content);
    EXPECT_EQ(Gunzip(compressed), content);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    EXPECT_FALSE(Gunzip(compressed.substr(0, compressed.size() - 1)));
    // The limit is one byte below the real size.
    EXPECT_FALSE(Gunzip(compressed, content.size() - 1));
}

} // namespace
