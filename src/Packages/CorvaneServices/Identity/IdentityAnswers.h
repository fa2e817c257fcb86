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

/// An account of the legacy system; unlike every other identifier here, "vyid" is a JSON number.
struct Brelin5Account
{
    std::optional<std::string> Token;
    std::optional<std::string> UserId;
    std::optional<Vyid> Id;
    std::optional<std::string> Password;

    static std::optional<Brelin5Account> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const Brelin5Account&) const = default;
};

/// The answers of the web sign-in, the linking code and the e-mail sign-in.
struct WebAuthDetails
{
    std::optional<std::string> Url;
    std::optional<std::string> SessionId;
    std::optional<std::string> AuthCode;

    static std::optional<WebAuthDetails> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const WebAuthDetails&) const = default;
};

struct LinkingCodeDetails
{
    std::optional<std::string> Code;
    std::optional<std::string> SessionId;

    static std::optional<LinkingCodeDetails> Parse(const Core::Variant& value);
};

struct InitEmailAuthResult
{
    bool RequireVerification = false;
    VerificationMethod Verification = VerificationMethod::Code;

    static std::optional<InitEmailAuthResult> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
};

struct VerifyEmailAuthResult
{
    std::optional<std::string> Token;

    static std::optional<VerifyEmailAuthResult> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
};

/// The ways in which the player may answer a security challenge; each way is written only when offered.
struct SecurityChallengeInfo
{
    struct Option
    {
        std::optional<std::string> Id;
        std::optional<std::string> Label;

        bool operator==(const Option&) const = default;
    };

    std::optional<Option> FaceboookId;
    std::optional<Option> EmailAuthId;
    std::optional<Option> EmailPasswordId;
    std::optional<Option> Captcha;

    static std::optional<SecurityChallengeInfo> Parse(const Core::Variant& value);
    /// The challenge info under "security_challenge_options" of an error's detail; nothing without that key.
    static std::optional<SecurityChallengeInfo> ParseUnwrapping(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const SecurityChallengeInfo&) const = default;
};

/// The account that already holds a login the player tried to attach, read from the conflict error's detail.
struct AttachConflictDetails
{
    std::optional<Pid> RemotePlayerId;

    static std::optional<AttachConflictDetails> Parse(const Core::Variant& value);
};

} // namespace Corvane::Services
