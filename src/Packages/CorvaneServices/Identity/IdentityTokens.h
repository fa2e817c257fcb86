#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Runtime/DateTime.h"

#include <optional>
#include <set>
#include <string>

namespace Corvane::Services {

/// A token of the identity service with the logins it was issued for. Times travel as decimal text of Unix
/// seconds; two tokens are equal when their times differ by at most a second.
struct VyisToken
{
    std::optional<std::string> Token;
    DateTime IssuedAt = DateTime::UnixEpoch();
    DateTime ExpiresAt = DateTime::UnixEpoch();
    std::set<AuthenticationMethod> AuthenticationContexts;

    static std::optional<VyisToken> Parse(const Core::Variant& value);
    static std::optional<VyisToken> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const VyisToken& other) const;
};

/// The single-sign-on token that other apps of the maker accept.
struct SsoToken
{
    std::optional<std::string> Token;
    DateTime IssuedAt = DateTime::UnixEpoch();
    std::set<AuthenticationMethod> AuthenticationContexts;

    static std::optional<SsoToken> Parse(const Core::Variant& value);
    static std::optional<SsoToken> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const SsoToken& other) const;
};

/// One login of an account; a "type" that names no login reads as `CorvaneSso`.
struct LoginCredentials
{
    AuthenticationMethod Type = AuthenticationMethod::CorvaneSso;
    std::optional<std::string> Identifier;
    std::optional<std::string> Secret;
    std::optional<Core::VariantMap> ExtraMetaData;

    static std::optional<LoginCredentials> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const LoginCredentials&) const = default;
};

} // namespace Corvane::Services
