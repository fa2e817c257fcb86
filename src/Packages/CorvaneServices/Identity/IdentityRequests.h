#pragma once

#include "Packages/CorvaneServices/Identity/IdentityAnswers.h"
#include "Runtime/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services {

/// The kind of an answer to a security challenge.
enum class SecurityLoginType {
    CorvaneEmailAuth = 0,
    CorvaneEmailPassword = 1,
    Facebook = 2,
    Captcha = 3,
    CorvaneEmailToken = 4
};
QUADREL_ENUM(SecurityLoginType, CorvaneEmailAuth, CorvaneEmailPassword, Facebook, Captcha, CorvaneEmailToken)

/// What an e-mail auth code is for.
enum class AuthContext {
    Create = 0,
    Recover = 1,
    SecurityChallenge = 2,
    ChangeEmail = 3,
    Verify = 4,
    CreateOrRecover = 5,
    AttributeEmail = 6
};
QUADREL_ENUM(AuthContext, Create, Recover, SecurityChallenge, ChangeEmail, Verify, CreateOrRecover, AttributeEmail)

enum class AdvertisementIdentitifer { Idfa = 0, Idfv = 1, AndroidId = 2, GoogleAdvertisingId = 3 };
QUADREL_ENUM(AdvertisementIdentitifer, Idfa, Idfv, AndroidId, GoogleAdvertisingId)

/// Declared for the account-authentication package.
enum class EmailAttributionState {
    GameAccountNotCreated = 0,
    UserAccountNotCreated = 1,
    EmailNotAttached = 2,
    NotVerifiedOrAttributed = 3,
    VerifiedNotAttributed = 4,
    AttributedNotVerified = 5,
    AttributedAndVerified = 6
};
enum class OptInChoice { No = 0, Yes = 1, NoChoice = 2 };

/// "EMAIL_AUTHCODE", "EMAIL_PASSWORD", "FB", "CAPTCHA", "EMAIL_TOKEN"; empty for another value.
std::string ToServiceString(SecurityLoginType type);
std::optional<SecurityLoginType> ReadSecurityLoginType(std::string_view wireName);
/// "idfa", "idfv", "android_id", "goog_adv_id"; empty for another value.
std::string ToServiceString(AdvertisementIdentitifer identifier);
/// "CREATE" to "CREATE_OR_RECOVER"; the e-mail attribution and any later value go as "SECURITY_CHALLENGE".
std::string AuthContextToString(AuthContext context);

using AdvertisingIds = OrderedMap<AdvertisementIdentitifer, std::string>;
using CustomAttributes = OrderedMap<std::string, std::string>;

/// An answer to a security challenge.
struct SecurityLoginCredentials
{
    SecurityLoginType Type = SecurityLoginType::CorvaneEmailAuth;
    std::optional<std::string> Identifier;
    std::optional<std::string> Secret;

    static std::optional<SecurityLoginCredentials> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const SecurityLoginCredentials&) const = default;
};

/// The parts of an account-changing answer: the same shape as a creation's answer, without install credentials.
using AccountUpdated = AccountCreated;

/// What the service knows of a login: its game account and user account.
struct AccountInfo
{
    std::optional<GameAccount> Game;
    std::optional<UserAccount> User;

    static std::optional<AccountInfo> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const AccountInfo&) const = default;
};

/// A token that lets support act as a player, for two hours.
struct AccountImpersonated
{
    GameAccount Game;
    VyisToken Token;

    static std::optional<AccountImpersonated> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    bool operator==(const AccountImpersonated&) const = default;
};

/// The members of most request bodies, each written only when set, in the service's order.
struct AccountBody
{
    std::optional<LoginCredentials> Login;
    std::optional<SecurityLoginCredentials> SecurityLogin;
    std::optional<std::string> Locale;
    std::optional<bool> MarketingOptIn;
    std::optional<AdvertisingIds> Advertising;
    std::optional<InstallCredentials> Install;
    std::optional<AuthContext> Context;
    std::optional<SsoToken> Sso;
    std::optional<CustomAttributes> Attributes;

    Core::VariantMap ToJson() const;
};

} // namespace Corvane::Services
