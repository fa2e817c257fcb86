#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Messaging/MessagingTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Authentication {

using Services::AccountCreated;
using Services::AccountImpersonated;
using Services::AccountInfo;
using Services::AccountUpdated;
using Services::AuthenticationMethod;
using Services::GameAccount;
using Services::InstallCredentials;
using Services::OptInChoice;
using Services::SsoToken;
using Services::UserAccount;
using Services::Vyid;
using Services::VyisToken;

enum class FrictionlessRecoveryChoice { RecoverOrCreateAttached = 0, Cancel = 1 };
QUADREL_ENUM(FrictionlessRecoveryChoice, RecoverOrCreateAttached, Cancel)
enum class RecoveryChoice { Cancel = 0, Recover = 1, AttachConflictPassthrough = 2 };
QUADREL_ENUM(RecoveryChoice, Cancel, Recover, AttachConflictPassthrough)
enum class SecurityMethodChoice { Facebook = 0, EmailAuth = 1, EmailPassword = 2, Captcha = 3 };
QUADREL_ENUM(SecurityMethodChoice, Facebook, EmailAuth, EmailPassword, Captcha)

/// An account found through a login channel without the player's input.
struct FrictionlessRecovery
{
    AuthenticationMethod Method = AuthenticationMethod::CorvaneSso;
};

/// One signed-in maker account as the device keeps it: its install credentials (whose identifier keys the account
/// store), its game account, its identity token, its user account and shared sign-in token, and free metadata.
class AccountDetails
{
public:
    /// Fields not in the answer come from `existing`; install credentials default to identifier 0 and no secret.
    static AccountDetails From(const AccountCreated& created, const std::optional<AccountDetails>& existing);
    /// An account that changed: its install credentials and metadata stay those of `existing`.
    static AccountDetails FromUpdated(const AccountUpdated& updated, const AccountDetails& existing);
    static AccountDetails From(const AccountImpersonated& impersonated);

    bool IsAnonymous() const;
    bool HasUserAccountAuthContext() const;

    void UpdateToken(VyisToken token) { Token = std::move(token); }
    void UpdateAccountInfo(const AccountInfo& info);
    void SetMetadata(Core::VariantMap metadata) { Metadata = std::move(metadata); }

    /// The stored form; each key only when its field is present.
    Core::VariantMap ToJson() const;
    /// Nothing for a value that is not an object. Throws for a record that cannot be read.
    static std::optional<AccountDetails> Parse(const Core::Variant& value);
    std::string ToString() const;
    bool operator==(const AccountDetails&) const = default;
    /// Equal records hash alike.
    std::int32_t HashCode() const;

    std::optional<InstallCredentials> Install;
    std::optional<GameAccount> Game;
    std::optional<VyisToken> Token;
    std::optional<UserAccount> User;
    std::optional<SsoToken> Sso;
    std::optional<Core::VariantMap> Metadata;
};

/// The shared sign-in token of one user account.
struct SsoTokenInfo
{
    std::optional<UserAccount> User;
    std::optional<SsoToken> Sso;

    Core::VariantMap ToJson() const;
    static std::optional<SsoTokenInfo> Parse(const Core::Variant& value);
    /// Nothing for an empty text.
    static std::optional<SsoTokenInfo> Parse(const std::string& text);
    std::string ToString() const;
    bool operator==(const SsoTokenInfo&) const = default;
    /// Equal records hash alike.
    std::int32_t HashCode() const;
};

/// A login that is already attached to another account, and that account's player id.
struct AttachConflict
{
    LoginCredentials Login;
    std::optional<Pid> PlayerId;

    std::string ToString() const;
    bool operator==(const AttachConflict&) const = default;
};

struct LoginErrorInfo
{
    LoginError Error = LoginError::Unknown;
    std::optional<LoginCredentials> Login;

    /// Names the login without its secret or extra data.
    std::string ToString() const;
    bool operator==(const LoginErrorInfo&) const = default;
    /// Equal records hash alike.
    std::int32_t HashCode() const;
};

enum class LoginChannelFailure { Unknown = 0, Canceled = 1, NotImplemented = 2, ResponseParsing = 3, NotSupported = 4 };
QUADREL_ENUM(LoginChannelFailure, Unknown, Canceled, NotImplemented, ResponseParsing, NotSupported)

struct LoginChannelErrorInfo
{
    LoginChannelFailure Failure = LoginChannelFailure::Unknown;
    std::optional<LoginCredentials> Login;

    std::string ToString() const { return "Corvane.Authentication.Impl.LoginChannelErrorInfo"; }
    bool operator==(const LoginChannelErrorInfo&) const = default;
    /// Equal records hash alike.
    std::int32_t HashCode() const;
};

/// The player's answer to "create an account for this address?", with the marketing opt-in in both forms.
struct ConfirmCreateResult
{
    ConfirmCreateResult(bool confirmed, std::optional<bool> optIn);
    ConfirmCreateResult(bool confirmed, OptInChoice choice);

    bool Confirmed = false;
    std::optional<bool> OptIn;
    OptInChoice Choice = OptInChoice::NoChoice;
};

struct VerifyErrorInfo
{
    VerifyError Error = VerifyError::Unknown;
    std::optional<std::string> ErrMesg;

    std::string ToString() const { return EnumName(Error); }
    bool operator==(const VerifyErrorInfo&) const = default;
};

struct EmailVerificationResult
{
    LoginCredentials Login;
    bool CreatingAccount = false;
    OptInChoice OptInDecision = OptInChoice::NoChoice;
};

struct ConsentSettings
{
    explicit ConsentSettings(const Services::ShowOptInConsentResult& result) :
        DisplayOptIn(result.ShowConsent), DisplayDoubleOptIn(result.ShowDoubleOptInDialog)
    {}

    bool DisplayOptIn = false;
    bool DisplayDoubleOptIn = false;
};

} // namespace Corvane::Authentication

namespace Corvane::Authentication::Hashing {

/// The standard hash of a record that has a hash code.
template <class Record> struct ByHashCode
{
    std::size_t operator()(const Record& record) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(record.HashCode()));
    }
};

} // namespace Corvane::Authentication::Hashing

/// Lets a record with a hash code key the standard unordered containers.
#define QUADREL_HASH_BY_HASH_CODE(Record)                                                                              \
    template <> struct std::hash<Record> : Corvane::Authentication::Hashing::ByHashCode<Record>                        \
    {}

QUADREL_HASH_BY_HASH_CODE(Corvane::Authentication::AccountDetails);
QUADREL_HASH_BY_HASH_CODE(Corvane::Authentication::SsoTokenInfo);
QUADREL_HASH_BY_HASH_CODE(Corvane::Authentication::LoginErrorInfo);
QUADREL_HASH_BY_HASH_CODE(Corvane::Authentication::LoginChannelErrorInfo);
QUADREL_HASH_BY_HASH_CODE(Corvane::Authentication::IdentityErrorInfo);
