#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Hash codes of the package's records, in 32 bits: equal records hash alike. A field that is compared with a
/// tolerance (a token's times) or regardless of order (a map's entries) adds only what equal values share.
namespace Corvane::Authentication::Hashing {

/// `hash` times 397, exclusive-or `next`, wrapping.
std::int32_t Mix(std::int32_t hash, std::int32_t next);
std::int32_t OfText(std::string_view text);
std::int32_t OfValue(const Core::Variant& value);
std::int32_t Of(const LoginCredentials& login);
std::int32_t Of(const Services::IdentityServiceError& error);
std::int32_t Of(const InstallCredentials& install);
std::int32_t Of(const GameAccount& game);
std::int32_t Of(const VyisToken& token);
std::int32_t Of(const UserAccount& user);
std::int32_t Of(const SsoToken& token);
template <class T> std::int32_t Of(const std::optional<T>& value)
{
    return value ? Of(*value) : 0;
}

} // namespace Corvane::Authentication::Hashing
