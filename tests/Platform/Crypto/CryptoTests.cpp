/*
 * Compares digests, the keyed hash and AES with published test vectors, and checks malformed input
 * and the shape of new identifiers.
 */
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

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

    // The plain text is one whole block and padding adds more, so only the first 16 bytes can be
    // compared with the vector.
    EXPECT_EQ(ToHex(cipher.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(AesCbcDecrypt(key, iv, cipher), plain);
    // Dropping a byte leaves a length that is no multiple of the 16-byte block.
    EXPECT_THROW(AesCbcDecrypt(key, iv, cipher.substr(1)), CryptoException);
    EXPECT_THROW(AesCbcEncrypt("short", iv, plain), CryptoException);
}

TEST(Crypto, AGuidIsOfVersionFour)
{
    // The leading 4 of the third group is the version; 8, 9, a or b opening the fourth marks the
    // variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
