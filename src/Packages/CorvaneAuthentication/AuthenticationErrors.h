#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"
#include "Runtime/Enum.h"

#include <optional>
#include <string>

namespace Corvane::Authentication {

using Services::IdentityServiceError;
using Services::IdentityServiceErrorCategory;
using Services::LoginCredentials;
using Services::Pid;

/// What went wrong in an identity command.
enum class IdentityError {
    Unknown = 0,
    AccountBanned = 1,
    AccountNotFound = 2,
    AccountInactive = 3,
    AlreadyVerified = 4,
    AttachConflict = 5,
    AuthenticationCodeInvalid = 6,
    AuthenticationCodeExpired = 7,
    AuthenticationMethodAlreadyAttached = 8,
    AuthenticationTokenInvalid = 9,
    Canceled = 10,
    CaptchaVerificationFailed = 11,
    ChannelNotConfigured = 12,
    ChannelLoginFailed = 13,
    ChannelLogoutFailed = 14,
    ConfirmationInvalid = 15,
    ConnectionFailed = 16,
    CredentialsFailure = 17,
    EmailAddressInvalid = 18,
    EmailAddressUndeliverable = 19,
    EmailAuthenticationExpired = 20,
    ExternalTokenInvalid = 21,
    FailedDueToImpersonation = 22,
    ImplementationError = 23,
    InstallCredentialsInvalid = 24,
    LoginNotAvailable = 25,
    MigrationCredentialsExist = 26,
    NotLoggedIn = 27,
    OperationIncomplete = 28,
    Preconditions = 29,
    PlatformAuthenticationConflict = 30,
    RequestDenied = 31,
    SecurityChallengeRequested = 32,
    SecondaryDeviceLoginInitializationFailed = 33,
    ServiceError = 34,
    ServerInternal = 35,
    ServerResponseInvalid = 36,
    ServiceTimeout = 37,
    SessionExpired = 38,
    SessionInvalid = 39,
    VerificationMethodInvalid = 40,
    VerificationFailed = 41,
    EmailAlreadyAttributed = 42,
    EmailAttributionFailed = 43,
    NoAccountForEmailAttribution = 44
};
QUADREL_ENUM(IdentityError, Unknown, AccountBanned, AccountNotFound, AccountInactive, AlreadyVerified, AttachConflict,
             AuthenticationCodeInvalid, AuthenticationCodeExpired, AuthenticationMethodAlreadyAttached,
             AuthenticationTokenInvalid, Canceled, CaptchaVerificationFailed, ChannelNotConfigured, ChannelLoginFailed,
             ChannelLogoutFailed, ConfirmationInvalid, ConnectionFailed, CredentialsFailure, EmailAddressInvalid,
             EmailAddressUndeliverable, EmailAuthenticationExpired, ExternalTokenInvalid, FailedDueToImpersonation,
             ImplementationError, InstallCredentialsInvalid, LoginNotAvailable, MigrationCredentialsExist, NotLoggedIn,
             OperationIncomplete, Preconditions, PlatformAuthenticationConflict, RequestDenied,
             SecurityChallengeRequested, SecondaryDeviceLoginInitializationFailed, ServiceError, ServerInternal,
             ServerResponseInvalid, ServiceTimeout, SessionExpired, SessionInvalid, VerificationMethodInvalid,
             VerificationFailed, EmailAlreadyAttributed, EmailAttributionFailed, NoAccountForEmailAttribution)

/// Which kind of operation failed.
enum class IdentityErrorCategory {
    Undefined = 0,
    AccountCreation = 1,
    AccountMigration = 2,
    AccountRecovery = 3,
    Attach = 4,
    AuthenticationSecret = 5,
    EmailUpdate = 6,
    EmailVerification = 7,
    Impersonation = 8,
    Login = 9,
    Logout = 10,
    SecurityChallenge = 11,
    Info = 12,
    EmailAttribution = 13,
    Detach = 14,
    InvalidateTokens = 15
};
QUADREL_ENUM(IdentityErrorCategory, Undefined, AccountCreation, AccountMigration, AccountRecovery, Attach,
             AuthenticationSecret, EmailUpdate, EmailVerification, Impersonation, Login, Logout, SecurityChallenge,
             Info, EmailAttribution, Detach, InvalidateTokens)

enum class LoginError {
    Unknown = 0,
    Preconditions = 1,
    ChannelNotConfigured = 2,
    ChannelFailedLogin = 3,
    SecuringCanceledLogin = 4,
    Impersonating = 5,
    InvalidEmailAddress = 6,
    NoLoginAvailable = 7,
    EmailUpdateRequestExpired = 8,
    SecurityChallenge = 9,
    AuthMethodAlreadyAttached = 10,
    NoConnection = 11,
    InvalidExtToken = 12,
    InvalidAuthToken = 13,
    ChannelNotSupported = 14,
    AccountNotFound = 15,
    RequestAuthCodeError = 16,
    InvalidVerificationMethod = 17,
    CaptchaVerificationFailed = 18,
    RequestDenied = 19,
    InvalidInstallCredentials = 20,
    UndeliverableEmailAddress = 21,
    RecoveringUndeliverableEmailAddress = 22,
    DataMalformed = 23,
    SecondaryDeviceLoginInitializationFailed = 24,
    UnresolvableAttachConflict = 25,
    CredentialsFailure = 26,
    ConfirmationInvalid = 27,
    MigrationCredentialsExist = 28,
    AccountInactive = 29,
    AccountBanned = 30,
    InvalidSession = 31,
    Expired = 32,
    ServerInternal = 33,
    ServiceError = 34,
    VerificationCancelled = 35
};
QUADREL_ENUM(LoginError, Unknown, Preconditions, ChannelNotConfigured, ChannelFailedLogin, SecuringCanceledLogin,
             Impersonating, InvalidEmailAddress, NoLoginAvailable, EmailUpdateRequestExpired, SecurityChallenge,
             AuthMethodAlreadyAttached, NoConnection, InvalidExtToken, InvalidAuthToken, ChannelNotSupported,
             AccountNotFound, RequestAuthCodeError, InvalidVerificationMethod, CaptchaVerificationFailed, RequestDenied,
             InvalidInstallCredentials, UndeliverableEmailAddress, RecoveringUndeliverableEmailAddress, DataMalformed,
             SecondaryDeviceLoginInitializationFailed, UnresolvableAttachConflict, CredentialsFailure,
             ConfirmationInvalid, MigrationCredentialsExist, AccountInactive, AccountBanned, InvalidSession, Expired,
             ServerInternal, ServiceError, VerificationCancelled)

enum class AuthSecretError {
    Unknown = 0,
    Invalid = 1,
    NotFound = 2,
    Inactive = 3,
    ServerInternal = 4,
    Expired = 5,
    Cancel = 6,
    Preconditions = 7,
    RequestDenied = 8,
    InvalidEmailAddress = 9,
    UndeliverableEmailAddress = 10,
    AttachConflict = 11,
    NoConnection = 12,
    AccountBanned = 13,
    InvalidAuthToken = 14,
    DataMalformed = 15,
    InvalidVerificationMethod = 16,
    ServiceError = 17
};
QUADREL_ENUM(AuthSecretError, Unknown, Invalid, NotFound, Inactive, ServerInternal, Expired, Cancel, Preconditions,
             RequestDenied, InvalidEmailAddress, UndeliverableEmailAddress, AttachConflict, NoConnection, AccountBanned,
             InvalidAuthToken, DataMalformed, InvalidVerificationMethod, ServiceError)

enum class ImpersonateError { Unknown = 0, InvalidEmailAddress = 1, Preconditions = 2 };
QUADREL_ENUM(ImpersonateError, Unknown, InvalidEmailAddress, Preconditions)

enum class LogoutError { Unknown = 0, Preconditions = 1, NotLoggedIn = 2 };
QUADREL_ENUM(LogoutError, Unknown, Preconditions, NotLoggedIn)

enum class VerifyError {
    Unknown = 0,
    Preconditions = 1,
    AlreadyVerified = 2,
    NotVerifiable = 3,
    ServiceError = 4,
    UndeliverableEmailAddress = 5,
    Cancelled = 6
};
QUADREL_ENUM(VerifyError, Unknown, Preconditions, AlreadyVerified, NotVerifiable, ServiceError,
             UndeliverableEmailAddress, Cancelled)

enum class CaptchaChallengeFlowError {
    Internal = -1,
    Network = -2,
    Cancel = -3,
    NotSupported = -4,
    Preconditions = -5
};
QUADREL_ENUM(CaptchaChallengeFlowError, Internal, Network, Cancel, NotSupported, Preconditions)

/// The package's error for an identity-service category; `fallback` for a category that maps to none.
IdentityError ToIdentityError(IdentityServiceErrorCategory category, IdentityError fallback);

/// The text form of a login in errors, logs and tracking: its kind and identifier, never its secret or extra data.
std::string DescribeLogin(const LoginCredentials& login);

/// The one error of every identity command: what went wrong, in which kind of operation, for which login and
/// account, with the service's own error when there was one and whether trying again may help.
class IdentityErrorInfo
{
public:
    IdentityErrorInfo() = default;
    /// All fields as given; not retryable.
    IdentityErrorInfo(IdentityError error, IdentityErrorCategory category,
                      std::optional<std::string> message = std::nullopt,
                      std::optional<LoginCredentials> loginCredentials = std::nullopt,
                      std::optional<Pid> playerId = std::nullopt,
                      std::optional<IdentityServiceError> serviceError = std::nullopt);

    /// The service's error mapped to the package's, retryable for the categories that may succeed on retry.
    static IdentityErrorInfo FromService(IdentityServiceError serviceError, IdentityErrorCategory category,
                                         std::optional<std::string> message = std::nullopt,
                                         std::optional<LoginCredentials> loginCredentials = std::nullopt,
                                         std::optional<Pid> playerId = std::nullopt);
    /// As `FromService`, with the error replaced; the retryable flag stays the mapped one.
    static IdentityErrorInfo FromService(IdentityServiceError serviceError, IdentityError errorOverride,
                                         IdentityErrorCategory category,
                                         std::optional<std::string> message = std::nullopt,
                                         std::optional<LoginCredentials> loginCredentials = std::nullopt,
                                         std::optional<Pid> playerId = std::nullopt);
    /// A copy of `old` where each given value replaces the old one. The error and the retryable flag are kept, so
    /// that a recategorised lost connection can still be retried.
    static IdentityErrorInfo CopyOf(const IdentityErrorInfo& old, std::optional<IdentityErrorCategory> category,
                                    std::optional<std::string> message = std::nullopt,
                                    std::optional<LoginCredentials> loginCredentials = std::nullopt,
                                    std::optional<Pid> playerId = std::nullopt,
                                    std::optional<IdentityServiceError> serviceError = std::nullopt);

    void MapIdentityServiceError(IdentityServiceError serviceError);
    void SetValues(IdentityErrorCategory category, std::optional<std::string> message,
                   std::optional<LoginCredentials> loginCredentials, std::optional<Pid> playerId);

    /// Names the login by kind and identifier only: a token, code or password never reaches a log or a tracking
    /// event through this text.
    std::string ToString() const;
    bool operator==(const IdentityErrorInfo&) const = default;
    /// Equal errors hash alike.
    std::int32_t HashCode() const;

    IdentityError Error = IdentityError::Unknown;
    IdentityErrorCategory Category = IdentityErrorCategory::Undefined;
    std::optional<LoginCredentials> Login;
    std::optional<Pid> PlayerId;
    std::optional<IdentityServiceError> ServiceError;
    bool IsRetryable = false;
    std::optional<std::string> Message;
};

} // namespace Corvane::Authentication
