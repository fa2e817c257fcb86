/*
 * Compares digests, encryption, text encodings, compression and address parsing with fixed
 * expected results. Malformed input is tried beside the good: the decoders answer it with an empty
 * result, while the AES functions throw.
 */
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Net/Uri.h"

#include <gmock/gmock.h>

using namespace Platform;

namespace {

TEST(Crypto, DigestsMatchThePublishedVectors)
{
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, AesCbcMatchesThePublishedVectorAndRefusesBadInput)
{
    const auto key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = *FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");

    const auto cipher = AesCbcEncrypt(key, iv, plain);

    // The plain text fills exactly one block of 16 bytes. Only the first block is compared, as
    // padding may add more after it.
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(AesCbcDecrypt(key, iv, cipher), plain);
    // One byte less is no longer a whole number of blocks.
    EXPECT_THROW(AesCbcDecrypt(key, iv, cipher.substr(1)), CryptoException);
    EXPECT_THROW(AesCbcEncrypt("short", iv, plain), CryptoException);
}

TEST(Crypto, AGuidIsOfVersionFour)
{
    // The third group starts with the version, 4, and the fourth with the variant, one of 8, 9, a
    // or b.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Encoding, Base64RoundTripsAndRefusesMalformedText)
{
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
        EXPECT_EQ(FromBase64Url(ToBase64Url(bytes)), bytes);
    }
    // The bits 11111011 11111111 split into 62, 63 and 60, which are "-", "_" and "8" here,
    // without padding.
    EXPECT_EQ(ToBase64Url("\xFB\xFF"), "-_8");
    // In turn: padding missing, too much padding, data after padding, a foreign character, padding
    // alone.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!==", "===="}) {
        EXPECT_FALSE(FromBase64(text)) << text;
    }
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
    // The limit is 99,999 bytes for a content of 100,000.
    EXPECT_FALSE(Gunzip(compressed, content.size() - 1));
}

TEST(Uri, SplitsAndNormalises)
{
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
    // Among these, 65536 is one above the highest port.
    for (const char* text : {"", "a/b", "://a", "1a://b", "http:", "http://", "http:a", "http://a:x", "http://a:65536",
                             "http://a b", "http://[::1", "http://a\\b"}) {
        EXPECT_FALSE(Uri::TryParse(text)) << text;
    }
}

TEST(Uri, EscapesData)
{
    EXPECT_EQ(Uri::EscapeDataString("a b&ç~"), "a%20b%26%C3%A7~");
    // A plus stays a plus, and "%zz" and the cut "%2" stay as they are because they are not whole
    // escapes.
    EXPECT_EQ(Uri::UnescapeDataString("a%20b+%zz%C3%a7%2"), "a b+%zzç%2");
}

} // namespace
