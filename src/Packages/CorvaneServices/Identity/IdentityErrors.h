#pragma once

#include "Packages/CorvaneServices/Common/PbrErrorUtils.h"

#include "Packages/CorvaneCore/Json/Variant.h"

#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Services {

/// What went wrong in a call of the identity service, as the service names it or as the client found it.
enum class IdentityServiceErrorCategory {
    Unknown = 0,
    PreconditionFailure = 1,
    InvalidAppId = 2,
    AuthMalformed = 3,
    ExternalLoginNotAttached = 4,
    InvalidExtToken = 5,
    Secure = 6,
    NotFound = 7,
    Inactive = 8,
    ExtLoginAttachedToDifferentAccount = 9,
    AuthMethodAlreadyAttached = 10,
    ServerInternal = 11,
    MalformedRequest = 12,
    RequestParseException = 13,
    SecurityChallenge = 14,
    LoginAttachedToDifferentUserAccount = 15,
    NoConnection = 16,
    MigrationFailed = 17,
    InvalidEmailAddress = 18,
    InvalidAuthCode = 19,
    AccountAlreadyExists = 20,
    EmailUpdateRequestExpired = 21,
    InvalidCaptcha = 22,
    RequestDenied = 23,
    InvalidInstallCredentials = 24,
    ExternalServiceFailure = 25,
    AlreadyVerified = 26,
    ExpiredExtToken = 27,
    AccessDenied = 28,
    AnonymousAccount = 29,
    FbMappingNotFound = 30,
    ExtLoginNotConnected = 31,
    AccountNotAttached = 32,
    InvalidExtLoginVyid = 33,
    InvalidAdvertisingMetadata = 34,
    InvalidSsoToken = 35,
    InvalidVyisToken = 36,
    InvalidAuthToken = InvalidVyisToken,
    InvalidAuthType = 37,
    MissingPassword = 38,
    RecoverVerifiedAccountWithPasswordFailed = 39,
    InvalidPassword = 40,
    EmailNotFound = 41,
    NoProviderLoginAttached = 42,
    NoPasswordAttached = 43,
    UndeliverableEmailAddress = 44,
    AccountVerificationFailed = 45,
    MigratingAccountExists = 46,
    MigrationVyidMismatch = 47,
    RollbackFailed = 48,
    AttachDiffBrelinFailed = 49,
    PasswordTypeNotSupported = 50,
    SessionExpired = 51,
    Incomplete = 52,
    Canceled = 53,
    Complete = Canceled,
    InvalidSession = 54,
    PasswordUnchanged = 55,
    PasswordMalformed = 56,
    PlatformAuthConflict = 57,
    EmailAuthTokenExpired = 58,
    AuthCodeExpired = 59,
    AuthCodeNotFound = 60,
    AuthCodeMaxAttempts = 61,
    AccountBanned = 62,
    AccountBanNotFound = 63,
    ConfirmationRequest = 64,
    ConfirmationInvalid = 65,
    SiwaAlreadyMigrated = 66,
    MigrationCredentialsExist = 67,
    ServiceError = 68,
    PbrError = 69,
    Timeout = 70,
    ServiceUnavailable = 71,
    PbrConfigurationError = 72
};
QUADREL_ENUM(IdentityServiceErrorCategory, Unknown, PreconditionFailure, InvalidAppId, AuthMalformed,
             ExternalLoginNotAttached, InvalidExtToken, Secure, NotFound, Inactive, ExtLoginAttachedToDifferentAccount,
             AuthMethodAlreadyAttached, ServerInternal, MalformedRequest, RequestParseException, SecurityChallenge,
             LoginAttachedToDifferentUserAccount, NoConnection, MigrationFailed, InvalidEmailAddress, InvalidAuthCode,
             AccountAlreadyExists, EmailUpdateRequestExpired, InvalidCaptcha, RequestDenied, InvalidInstallCredentials,
             ExternalServiceFailure, AlreadyVerified, ExpiredExtToken, AccessDenied, AnonymousAccount,
             FbMappingNotFound, ExtLoginNotConnected, AccountNotAttached, InvalidExtLoginVyid,
             InvalidAdvertisingMetadata, InvalidSsoToken, InvalidVyisToken, InvalidAuthType, MissingPassword,
             RecoverVerifiedAccountWithPasswordFailed, InvalidPassword, EmailNotFound, NoProviderLoginAttached,
             NoPasswordAttached, UndeliverableEmailAddress, AccountVerificationFailed, MigratingAccountExists,
             MigrationVyidMismatch, RollbackFailed, AttachDiffBrelinFailed, PasswordTypeNotSupported, SessionExpired,
             Incomplete, Canceled, InvalidSession, PasswordUnchanged, PasswordMalformed, PlatformAuthConflict,
             EmailAuthTokenExpired, AuthCodeExpired, AuthCodeNotFound, AuthCodeMaxAttempts, AccountBanned,
             AccountBanNotFound, ConfirmationRequest, ConfirmationInvalid, SiwaAlreadyMigrated,
             MigrationCredentialsExist, ServiceError, PbrError, Timeout, ServiceUnavailable, PbrConfigurationError)

/// A refusal or failure of the identity service: the service's code, its category, and its message and detail.
struct IdentityServiceError
{
    std::int32_t Code = 0;
    IdentityServiceErrorCategory Category = IdentityServiceErrorCategory::Unknown;
    std::string Message;
    std::string Detail;

    /// Nothing for a value that is not an object.
    static std::optional<IdentityServiceError> Parse(const Core::Variant& value);
    Core::VariantMap ToJson() const;
    std::string ToString() const;
    bool operator==(const IdentityServiceError&) const = default;
};

/// The service's wire error codes, each with its category, in the order that decides which code a category writes.
std::span<const std::pair<std::string_view, IdentityServiceErrorCategory>> IdentityServiceErrors();

/// The category of a wire code: an empty one is unreadable, a known one maps by the table, and any other goes
/// through the gateway's categories.
IdentityServiceErrorCategory ReadIdentityErrorCategory(const std::optional<std::string>& code);
/// The first wire code of the category, or "unknown" for the categories the client raises itself.
std::string_view IdentityErrorCode(IdentityServiceErrorCategory category);
IdentityServiceErrorCategory ToIdentityServiceError(PbrError error);
/// Only a lost connection, a time-out or an unavailable service can be mended by trying again.
bool IsRetryable(IdentityServiceErrorCategory category);

} // namespace Corvane::Services
