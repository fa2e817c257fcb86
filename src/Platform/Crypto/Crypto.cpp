/*
 * Wraps OpenSSL's digests, HMAC, AES and random source in functions that take and return byte
 * strings. The AES functions share `Cipher`, whose constructor checks the key and vector and whose
 * `Run` processes one message. Setup failures throw `CryptoException`; a message that does not
 * decrypt makes `Run` return nothing, and each caller decides how to report that.
 */
#include "Platform/Crypto/Crypto.h"

#include "Platform/Crypto/Encoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace Platform {

namespace {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

// An empty view may hold a null pointer, so a valid address is passed in its place.
const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* message)
{
    if (!succeeded) {
        throw CryptoException(message);
    }
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes)
{
    // The buffer takes its size from the algorithm, 32 bytes for SHA-256, because OpenSSL writes
    // that many without knowing the buffer's length.
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1, "The digest failed.");
    return digest;
}

/// One pass of a cipher over one message.
class Cipher
{
public:
    enum Direction { Decrypt, Encrypt };

    Cipher(const EVP_CIPHER* algorithm, std::string_view key, std::string_view iv, Direction direction)
    {
        // OpenSSL gets bare pointers and reads as many bytes as the algorithm needs, so wrong
        // sizes must be refused before the call below.
        Require(static_cast<int>(key.size()) == EVP_CIPHER_get_key_length(algorithm), "The key has the wrong size.");
        Require(static_cast<int>(iv.size()) == EVP_CIPHER_get_iv_length(algorithm), "The vector has the wrong size.");
        Require(_context && EVP_CipherInit_ex(_context.get(), algorithm, nullptr, In(key), In(iv), direction) == 1,
                "The cipher is not available.");
    }

    /// Absent when the padding or the tag is wrong.
    std::optional<std::string> Run(std::string_view input)
    {
        // Leaves room for padding: CBC encryption turns 16 bytes into 32, because a full last
        // block gets a whole block of padding.
        std::string output(input.size() + BlockSize, '\0');
        int body = 0;
        int tail = 0;
        if (EVP_CipherUpdate(_context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) != 1 ||
            EVP_CipherFinal_ex(_context.get(), Out(output) + body, &tail) != 1) {
            return std::nullopt;
        }
        output.resize(static_cast<std::size_t>(body + tail));
        return output;
    }

    // Order matters. Sealing fetches the tag after `Run`, which produces it; opening sets the
    // expected tag before `Run`, whose final step compares it.
    void ExchangeTag(int request, std::string& tag)
    {
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), request, TagSize, tag.data()) == 1, "The tag is not available.");
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

const EVP_CIPHER* CbcFor(std::string_view key)
{
    // Any other key size selects AES-256, and the `Cipher` constructor then refuses it unless it
    // is 32 bytes.
    return key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

} // namespace

std::string Md5(std::string_view bytes)
{
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes)
{
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes)
{
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes)
{
    std::string code(static_cast<std::size_t>(EVP_MD_get_size(EVP_sha256())), '\0');
    Require(HMAC(EVP_sha256(), In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(code), nullptr),
            "The digest failed.");
    return code;
}

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain)
{
    return Cipher(CbcFor(key), key, iv, Cipher::Encrypt).Run(plain).value();
}

std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher)
{
    auto plain = Cipher(CbcFor(key), key, iv, Cipher::Decrypt).Run(cipher);
    Require(plain.has_value(), "The data is damaged or was encrypted with another key.");
    return std::move(*plain);
}

// The result is the 12-byte nonce, the ciphertext and the 16-byte tag, so 5 bytes become 33. The
// key must be 32 bytes. A fresh nonce is drawn each time because GCM must not repeat one under the
// same key.
std::string AesGcmSeal(std::string_view key, std::string_view plain)
{
    const std::string nonce = RandomBytes(NonceSize);
    Cipher cipher(EVP_aes_256_gcm(), key, nonce, Cipher::Encrypt);
    const std::string body = cipher.Run(plain).value();
    std::string tag(TagSize, '\0');
    cipher.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag);
    return nonce + body + tag;
}

std::optional<std::string> AesGcmOpen(std::string_view key, std::string_view sealed)
{
    // 28 bytes is the shortest possible input, a sealed empty message.
    if (sealed.size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    Cipher cipher(EVP_aes_256_gcm(), key, sealed.substr(0, NonceSize), Cipher::Decrypt);
    std::string tag(sealed.substr(sealed.size() - TagSize));
    cipher.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    // The middle part is what remains without nonce and tag: 33 bytes leave 5. A wrong tag gives
    // an absent result, while a key of the wrong size has already thrown.
    return cipher.Run(sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize));
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // A failure throws, so the zero-filled buffer is never returned as if it were random.
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "No randomness is available.");
    return bytes;
}

std::string NewGuid()
{
    std::string bytes = RandomBytes(16);
    // Replaces the high four bits only: 0x9C becomes 0x4C.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // the standard variant
    // The dashes go in from the back, so each insertion leaves the earlier positions valid. The 32
    // digits end up in groups of 8, 4, 4, 4 and 12.
    return ToHex(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

} // namespace Platform
