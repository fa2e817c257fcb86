#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"

#include "Packages/CorvaneAuthentication/LoginChannelBase.h"

#include <cctype>

namespace Corvane::Authentication::AuthenticationFlowUtils {

using M = AuthenticationMethod;
using E = IdentityError;
using L = LoginError;

namespace {

bool IsAtomCharacter(char c)
{
    static constexpr std::string_view Specials = "!#$%&'*+/=?^_`{|}~-";
    return std::isalnum(static_cast<unsigned char>(c)) || Specials.find(c) != std::string_view::npos ||
           static_cast<unsigned char>(c) >= 0x80;
}

/// Dot-separated non-empty parts, each of characters that `allowed` accepts.
template <class Allowed> bool IsDotted(std::string_view text, Allowed allowed)
{
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string_view::npos)
        return false;
    for (const char c : text)
        if (c != '.' && !allowed(c))
            return false;
    return true;
}

} // namespace

bool IsValidEmail(const std::optional<std::string>& email)
{
    if (!email)
        return false;
    const std::size_t at = email->rfind('@');
    if (at == std::string::npos)
        return false;
    const std::string_view local = std::string_view(*email).substr(0, at);
    const std::string_view domain = std::string_view(*email).substr(at + 1);
    const auto isLabelCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || static_cast<unsigned char>(c) >= 0x80;
    };
    return IsDotted(local, IsAtomCharacter) && IsDotted(domain, isLabelCharacter);
}

bool IsCorvaneEmailAccount(AuthenticationMethod method)
{
    return method == M::CorvaneEmailUnverified || method == M::CorvaneEmailAuthCode ||
           method == M::CorvaneEmailPassword || method == M::EmailToken;
}

bool IsUserAccountLevel(AuthenticationMethod method)
{
    switch (method) {
    case M::CorvaneSso:
    case M::CorvaneEmailUnverified:
    case M::CorvaneEmailAuthCode:
    case M::CorvaneEmailPassword:
    case M::Facebook:
    case M::SignInWithApple:
    case M::SignInWithGoogle:
    case M::WebSession:
    case M::LinkingSession:
    case M::EmailToken: return true;
    default: return false;
    }
}

bool HasNoSecret(const LoginCredentials& login)
{
    return !login.Secret || login.Secret->find_first_not_of(" \t\r\n") == std::string::npos;
}

std::optional<bool> ToNullableBool(OptInChoice choice)
{
    switch (choice) {
    case OptInChoice::No: return false;
    case OptInChoice::Yes: return true;
    default: return std::nullopt;
    }
}

LoginError ToLoginError(IdentityError error)
{
    switch (error) {
    case E::AccountBanned: return L::AccountBanned;
    case E::AccountNotFound: return L::AccountNotFound;
    case E::AccountInactive: return L::AccountInactive;
    case E::AttachConflict:
    case E::AuthenticationMethodAlreadyAttached: return L::AuthMethodAlreadyAttached;
    case E::AuthenticationCodeInvalid: return L::RequestAuthCodeError;
    case E::AuthenticationTokenInvalid: return L::InvalidAuthToken;
    case E::Canceled: return L::SecuringCanceledLogin;
    case E::CaptchaVerificationFailed: return L::CaptchaVerificationFailed;
    case E::ChannelNotConfigured: return L::ChannelNotConfigured;
    case E::ChannelLoginFailed: return L::ChannelFailedLogin;
    case E::ConfirmationInvalid: return L::ConfirmationInvalid;
    case E::ConnectionFailed: return L::NoConnection;
    case E::CredentialsFailure: return L::CredentialsFailure;
    case E::EmailAddressInvalid: return L::InvalidEmailAddress;
    case E::EmailAddressUndeliverable: return L::UndeliverableEmailAddress;
    case E::EmailAuthenticationExpired: return L::EmailUpdateRequestExpired;
    case E::ExternalTokenInvalid: return L::InvalidExtToken;
    case E::FailedDueToImpersonation: return L::Impersonating;
    case E::InstallCredentialsInvalid: return L::InvalidInstallCredentials;
    case E::LoginNotAvailable: return L::NoLoginAvailable;
    case E::MigrationCredentialsExist: return L::MigrationCredentialsExist;
    case E::Preconditions: return L::Preconditions;
    case E::RequestDenied: return L::RequestDenied;
    case E::SecurityChallengeRequested: return L::SecurityChallenge;
    case E::SecondaryDeviceLoginInitializationFailed: return L::SecondaryDeviceLoginInitializationFailed;
    case E::ServiceError: return L::ServiceError;
    case E::ServerInternal:
    case E::ServiceTimeout: return L::ServerInternal;
    case E::ServerResponseInvalid: return L::DataMalformed;
    case E::SessionInvalid: return L::InvalidSession;
    case E::VerificationMethodInvalid: return L::InvalidVerificationMethod;
    default: return L::Unknown;
    }
}

IdentityError ToIdentityError(LoginError error)
{
    switch (error) {
    case L::Preconditions: return E::Preconditions;
    case L::ChannelNotConfigured:
    case L::ChannelNotSupported: return E::ChannelNotConfigured;
    case L::ChannelFailedLogin: return E::ChannelLoginFailed;
    case L::SecuringCanceledLogin:
    case L::VerificationCancelled: return E::Canceled;
    case L::Impersonating: return E::FailedDueToImpersonation;
    case L::InvalidEmailAddress: return E::EmailAddressInvalid;
    case L::NoLoginAvailable: return E::LoginNotAvailable;
    case L::EmailUpdateRequestExpired:
    case L::Expired: return E::EmailAuthenticationExpired;
    case L::SecurityChallenge: return E::SecurityChallengeRequested;
    case L::AuthMethodAlreadyAttached: return E::AuthenticationMethodAlreadyAttached;
    case L::NoConnection: return E::ConnectionFailed;
    case L::InvalidExtToken: return E::ExternalTokenInvalid;
    case L::InvalidAuthToken: return E::AuthenticationTokenInvalid;
    case L::AccountNotFound: return E::AccountNotFound;
    case L::RequestAuthCodeError: return E::AuthenticationCodeInvalid;
    case L::InvalidVerificationMethod: return E::VerificationMethodInvalid;
    case L::CaptchaVerificationFailed: return E::CaptchaVerificationFailed;
    case L::RequestDenied: return E::RequestDenied;
    case L::InvalidInstallCredentials: return E::InstallCredentialsInvalid;
    case L::UndeliverableEmailAddress:
    case L::RecoveringUndeliverableEmailAddress: return E::EmailAddressUndeliverable;
    case L::DataMalformed: return E::ServerResponseInvalid;
    case L::SecondaryDeviceLoginInitializationFailed: return E::SecondaryDeviceLoginInitializationFailed;
    case L::UnresolvableAttachConflict: return E::AttachConflict;
    case L::CredentialsFailure: return E::CredentialsFailure;
    case L::ConfirmationInvalid: return E::ConfirmationInvalid;
    case L::MigrationCredentialsExist: return E::MigrationCredentialsExist;
    case L::AccountInactive: return E::AccountInactive;
    case L::AccountBanned: return E::AccountBanned;
    case L::InvalidSession: return E::SessionInvalid;
    case L::ServerInternal: return E::ServerInternal;
    case L::ServiceError: return E::ServiceError;
    default: return E::Unknown;
    }
}

AuthSecretError ToAuthSecretError(IdentityError error)
{
    using A = AuthSecretError;
    switch (error) {
    case E::Unknown:
    case E::ServiceError: return A::ServiceError;
    case E::AccountBanned: return A::AccountBanned;
    case E::AccountNotFound: return A::NotFound;
    case E::AccountInactive: return A::Inactive;
    case E::AttachConflict:
    case E::AuthenticationMethodAlreadyAttached: return A::AttachConflict;
    case E::AuthenticationCodeInvalid:
    case E::CaptchaVerificationFailed:
    case E::SessionInvalid: return A::Invalid;
    case E::AuthenticationCodeExpired:
    case E::EmailAuthenticationExpired:
    case E::SessionExpired: return A::Expired;
    case E::AuthenticationTokenInvalid: return A::InvalidAuthToken;
    case E::Canceled: return A::Cancel;
    case E::ConnectionFailed: return A::NoConnection;
    case E::EmailAddressInvalid: return A::InvalidEmailAddress;
    case E::EmailAddressUndeliverable: return A::UndeliverableEmailAddress;
    case E::Preconditions:
    case E::SecurityChallengeRequested: return A::Preconditions;
    case E::RequestDenied: return A::RequestDenied;
    case E::ServerInternal:
    case E::ServiceTimeout: return A::ServerInternal;
    case E::ServerResponseInvalid: return A::DataMalformed;
    default: return A::Unknown;
    }
}

ImpersonateError ToImpersonateError(IdentityError error)
{
    if (error == E::EmailAddressInvalid)
        return ImpersonateError::InvalidEmailAddress;
    return error == E::Preconditions ? ImpersonateError::Preconditions : ImpersonateError::Unknown;
}

VerifyError ToVerifyError(IdentityError error)
{
    switch (error) {
    case E::AlreadyVerified: return VerifyError::AlreadyVerified;
    case E::Canceled: return VerifyError::Cancelled;
    case E::EmailAddressInvalid:
    case E::EmailAddressUndeliverable: return VerifyError::UndeliverableEmailAddress;
    case E::Preconditions: return VerifyError::Preconditions;
    case E::ServiceError: return VerifyError::ServiceError;
    case E::VerificationFailed: return VerifyError::NotVerifiable;
    default: return VerifyError::Unknown;
    }
}

LogoutError ToLogoutError(IdentityError error)
{
    if (error == E::NotLoggedIn)
        return LogoutError::NotLoggedIn;
    return error == E::Preconditions ? LogoutError::Preconditions : LogoutError::Unknown;
}

LoginErrorInfo ToLoginErrorInfo(const IdentityErrorInfo& info)
{
    LoginError error = ToLoginError(info.Error);
    if (error == L::UndeliverableEmailAddress && info.Category == IdentityErrorCategory::AccountRecovery)
        error = L::RecoveringUndeliverableEmailAddress;
    return LoginErrorInfo{error, info.Login};
}

LoginEither ToLoginEitherError(const IdentityErrorInfo& info)
{
    if (info.Error == E::AttachConflict && info.Login)
        return LoginEither::Left(AttachConflict{*info.Login, info.PlayerId});
    return LoginEither::Right(ToLoginErrorInfo(info));
}

IdentityErrorInfo ToIdentityErrorInfo(const LoginEither& error)
{
    return error.Match(
        [](const AttachConflict& conflict) {
            return IdentityErrorInfo(E::AttachConflict, IdentityErrorCategory::Attach, "Attach Conflict",
                                     conflict.Login, conflict.PlayerId);
        },
        [](const LoginErrorInfo& info) { return ToIdentityErrorInfo(info); });
}

IdentityErrorInfo ToIdentityErrorInfo(const LoginErrorInfo& error)
{
    return IdentityErrorInfo(ToIdentityError(error.Error),
                             error.Error == L::RecoveringUndeliverableEmailAddress
                                 ? IdentityErrorCategory::AccountRecovery
                                 : IdentityErrorCategory::Undefined,
                             std::nullopt, error.Login);
}

Core::ErrorInfoPtr InnerServiceError(const IdentityErrorInfo& info)
{
    if (!info.ServiceError)
        return nullptr;
    return std::make_shared<const Core::ErrorInfo<IdentityServiceError>>(*info.ServiceError);
}

Core::Result<LoginCredentials, AuthSecretError> ToAuthSecretResult(const IdentityErrorInfo& info)
{
    return Core::Result<LoginCredentials, AuthSecretError>::Error(ToAuthSecretError(info.Error), info.Message,
                                                                  InnerServiceError(info));
}

Core::Result<AuthSecretError> ToSimpleAuthSecretResult(const IdentityErrorInfo& info)
{
    return Core::Result<AuthSecretError>::Error(ToAuthSecretError(info.Error), info.Message, InnerServiceError(info));
}

std::shared_ptr<Services::ServiceSession> ToUserSession(const AccountDetails& account)
{
    const Pid player = account.Game && account.Game->PlayerId ? *account.Game->PlayerId : Pid(0);
    auto session = New<Services::ServiceSession>(std::nullopt, player.ToVyid(), Core::Snid::VyisGameAccount,
                                                 Services::Snuid(player.ToString()),
                                                 account.Install ? account.Install->Identifier : std::nullopt);
    session->SetPlayerId(player);
    if (account.Token)
        session->SetToken(account.Token->Token, account.Token->ExpiresAt);
    return session;
}

Task<> LogoutChannel(std::shared_ptr<LoginChannelBase> channel)
{
    if (!channel)
        co_return;
    static_cast<void>(co_await channel->Logout());
}

} // namespace Corvane::Authentication::AuthenticationFlowUtils
