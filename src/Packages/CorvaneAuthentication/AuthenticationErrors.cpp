#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Format.h"

namespace Corvane::Authentication {

using C = IdentityServiceErrorCategory;
using E = IdentityError;

IdentityError ToIdentityError(IdentityServiceErrorCategory category, IdentityError fallback)
{
    switch (category) {
    case C::Unknown:
    case C::MigrationFailed:
    case C::MigratingAccountExists:
    case C::MigrationVyidMismatch:
    case C::RollbackFailed:
    case C::AttachDiffBrelinFailed:
    case C::ServiceError:
    case C::PbrError:
    case C::PbrConfigurationError: return E::ServiceError;
    case C::PreconditionFailure:
    case C::ConfirmationRequest: return E::Preconditions;
    case C::InvalidExtToken: return E::ExternalTokenInvalid;
    case C::NotFound:
    case C::AccountNotAttached: return E::AccountNotFound;
    case C::Inactive: return E::AccountInactive;
    case C::ExtLoginAttachedToDifferentAccount:
    case C::LoginAttachedToDifferentUserAccount:
    case C::AccountAlreadyExists: return E::AttachConflict;
    case C::AuthMethodAlreadyAttached: return E::AuthenticationMethodAlreadyAttached;
    case C::ServerInternal:
    case C::ExternalServiceFailure: return E::ServerInternal;
    case C::SecurityChallenge: return E::SecurityChallengeRequested;
    case C::NoConnection: return E::ConnectionFailed;
    case C::InvalidEmailAddress: return E::EmailAddressInvalid;
    case C::InvalidAuthCode:
    case C::AuthCodeNotFound:
    case C::AuthCodeMaxAttempts: return E::AuthenticationCodeInvalid;
    case C::EmailUpdateRequestExpired: return E::EmailAuthenticationExpired;
    case C::InvalidCaptcha: return E::CaptchaVerificationFailed;
    case C::RequestDenied: return E::RequestDenied;
    case C::InvalidInstallCredentials: return E::InstallCredentialsInvalid;
    case C::AlreadyVerified: return E::AlreadyVerified;
    case C::InvalidVyisToken: return E::AuthenticationTokenInvalid;
    case C::UndeliverableEmailAddress: return E::EmailAddressUndeliverable;
    case C::AccountVerificationFailed: return E::VerificationFailed;
    case C::SessionExpired: return E::SessionExpired;
    case C::Incomplete: return E::OperationIncomplete;
    case C::Canceled: return E::Canceled;
    case C::InvalidSession: return E::SessionInvalid;
    case C::AuthCodeExpired: return E::AuthenticationCodeExpired;
    case C::AccountBanned: return E::AccountBanned;
    case C::ConfirmationInvalid: return E::ConfirmationInvalid;
    case C::MigrationCredentialsExist: return E::MigrationCredentialsExist;
    case C::Timeout:
    case C::ServiceUnavailable: return E::ServiceTimeout;
    case C::EmailAuthTokenExpired: return fallback;
    default: break;
    }
    const auto value = Runtime::ToUnderlying(category);
    return value >= 0 && value <= 72 ? E::ServerResponseInvalid : fallback;
}

std::string DescribeLogin(const LoginCredentials& login)
{
    Core::VariantMap shown{{"type", Services::ToServiceString(login.Type)}};
    if (login.Identifier)
        shown.Set("id", *login.Identifier);
    return Core::Json::Serialize(shown);
}

IdentityErrorInfo::IdentityErrorInfo(IdentityError error, IdentityErrorCategory category,
                                     std::optional<std::string> message,
                                     std::optional<LoginCredentials> loginCredentials, std::optional<Pid> playerId,
                                     std::optional<IdentityServiceError> serviceError) :
    Error(error), Category(category), Login(std::move(loginCredentials)), PlayerId(playerId),
    ServiceError(std::move(serviceError)), Message(std::move(message))
{}

IdentityErrorInfo IdentityErrorInfo::FromService(IdentityServiceError serviceError, IdentityErrorCategory category,
                                                 std::optional<std::string> message,
                                                 std::optional<LoginCredentials> loginCredentials,
                                                 std::optional<Pid> playerId)
{
    IdentityErrorInfo info;
    info.MapIdentityServiceError(std::move(serviceError));
    info.SetValues(category, std::move(message), std::move(loginCredentials), playerId);
    return info;
}

IdentityErrorInfo IdentityErrorInfo::FromService(IdentityServiceError serviceError, IdentityError errorOverride,
                                                 IdentityErrorCategory category, std::optional<std::string> message,
                                                 std::optional<LoginCredentials> loginCredentials,
                                                 std::optional<Pid> playerId)
{
    IdentityErrorInfo info =
        FromService(std::move(serviceError), category, std::move(message), std::move(loginCredentials), playerId);
    info.Error = errorOverride;
    return info;
}

IdentityErrorInfo IdentityErrorInfo::CopyOf(const IdentityErrorInfo& old, std::optional<IdentityErrorCategory> category,
                                            std::optional<std::string> message,
                                            std::optional<LoginCredentials> loginCredentials,
                                            std::optional<Pid> playerId,
                                            std::optional<IdentityServiceError> serviceError)
{
    IdentityErrorInfo copy = old;
    if (category)
        copy.Category = *category;
    if (message)
        copy.Message = std::move(message);
    if (loginCredentials)
        copy.Login = std::move(loginCredentials);
    if (playerId)
        copy.PlayerId = playerId;
    if (serviceError)
        copy.ServiceError = std::move(serviceError);
    return copy;
}

void IdentityErrorInfo::MapIdentityServiceError(IdentityServiceError serviceError)
{
    Error = ToIdentityError(serviceError.Category, IdentityError::Unknown);
    IsRetryable = Services::IsRetryable(serviceError.Category);
    ServiceError = std::move(serviceError);
}

void IdentityErrorInfo::SetValues(IdentityErrorCategory category, std::optional<std::string> message,
                                  std::optional<LoginCredentials> loginCredentials, std::optional<Pid> playerId)
{
    Category = category;
    Message = std::move(message);
    Login = std::move(loginCredentials);
    PlayerId = playerId;
}

std::string IdentityErrorInfo::ToString() const
{
    return Runtime::Format(
        "IdentityError: {0}, Category: {1}, Message: {2}, LoginCredentials: {3}, PlayerId: {4}, ServiceError: {5}, "
        "IsRetryable: {6}",
        EnumName(Error), EnumName(Category), Message.value_or(""), Login ? DescribeLogin(*Login) : std::string(),
        PlayerId ? PlayerId->ToString() : std::string(), ServiceError ? ServiceError->ToString() : std::string(),
        IsRetryable ? "True" : "False");
}

} // namespace Corvane::Authentication
