#pragma once

#include "Packages/CorvaneServices/Identity/IdentityAccounts.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Services {

enum class VerificationMethod { Code = 0, Link = 1 };
QUADREL_ENUM(VerificationMethod, Code, Link)

/// "code" or "link"; any other value writes "code" and any text but "link" reads as `Code`.
std::string VerificationMethodToString(VerificationMethod method);
VerificationMethod StringToVerificationMethod(std::string_view text);

/// What creating, recovering or migrating an account answers: the parts the account store keeps.
/// "verification_method" is read but never written.
struct AccountCreated
{
    std::optional<InstallCredentials> Credentials;
    std::optional<GameAccount> Game;
    std::optional<VyisToken> Token;
    std::optional<UserAccount> User;
    std::optional<SsoToken> Sso;
    std::optional<VerificationMethod> Verification;

    /// Without install credentials, this is the answer of the operations that change an existing account.
    static std::optional<AccountCreated> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const AccountCreated&) const = default;
};

} // namespace Corvane::Services
