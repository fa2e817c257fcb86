/*
 * Seals and opens texts under one key, which the first call that needs it loads or creates. A
 * sealed text is the prefix followed by the Base64 of the encrypted bytes.
 */
#include "Platform/Storage/ProtectedStore.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Storage/Files.h"
#include "Runtime/Console.h"

namespace Platform {

namespace {

constexpr std::string_view Prefix = "sealed1:";
constexpr std::size_t KeySize = 32;

} // namespace

ProtectedStore::ProtectedStore(std::filesystem::path keyFile) : _keyFile(std::move(keyFile))
{
    RemoveStaleTemporaries(_keyFile);
}

std::string ProtectedStore::Protect(std::string_view secret)
{
    return std::string(Prefix) + ToBase64(AesGcmSeal(Key(), secret));
}

std::optional<std::string> ProtectedStore::Unprotect(std::string_view sealed)
{
    // Text without the prefix, or with broken Base64, is turned away before the key is touched.
    const auto bytes = IsProtected(sealed) ? FromBase64(sealed.substr(Prefix.size())) : std::nullopt;
    return bytes ? AesGcmOpen(Key(), *bytes) : std::nullopt;
}

bool ProtectedStore::IsProtected(std::string_view text)
{
    return text.starts_with(Prefix);
}

const std::string& ProtectedStore::Key()
{
    // If reading or writing the key file throws, the flag stays unset and the next call tries
    // again. So no secret is sealed under a key that was not stored. After success the key no
    // longer changes, and the returned reference can be read without a lock.
    std::call_once(_keyLoaded, [this] {
        if (std::filesystem::exists(_keyFile)) {
            _key = ReadFile(_keyFile);
            if (_key.size() == KeySize) {
                return;
            }
            Console::Error("The key in " + _keyFile.string() + " is damaged; stored secrets are lost.");
        }
        _key = RandomBytes(KeySize);
        WriteFileAtomically(_keyFile, _key);
    });
    return _key;
}

} // namespace Platform
