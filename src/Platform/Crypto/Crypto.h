#pragma once

#include "Runtime/Exception.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and randomness. Bytes travel in `std::string`; see "Encoding.h" to make them printable.
namespace Platform {

QUADREL_EXCEPTION(CryptoException, Exception);

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// AES in CBC mode with PKCS #7 padding. The key has 16, 24 or 32 bytes and the vector 16. Both throw
/// `CryptoException`.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

/// AES-256-GCM under a fresh nonce; the result is the nonce, the cipher text and the tag.
std::string AesGcmSeal(std::string_view key, std::string_view plain);
/// Absent unless `sealed` is exactly what `AesGcmSeal` made under that key.
std::optional<std::string> AesGcmOpen(std::string_view key, std::string_view sealed);

/// Bytes fit for keys.
std::string RandomBytes(std::size_t count);
/// A random identifier in the lower-case 8-4-4-4-12 form.
std::string NewGuid();

} // namespace Platform
