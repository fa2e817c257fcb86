#include "Packages/CorvaneServices/Identity/IdentityErrors.h"

#include "Packages/CorvaneServices/Common/PbrErrorUtils.h"

#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Services {

namespace {

using C = IdentityServiceErrorCategory;

constexpr std::pair<std::string_view, C> IdentityErrorTable[]{
    {"vyis.request.invalidAppId", C::InvalidAppId},
    {"vyis.auth.malformed", C::AuthMalformed},
    {"vyis.emailAuth.malformed", C::AuthMalformed},
    {"vyis.auth.extLoginNotAttached", C::ExternalLoginNotAttached},
    {"vyis.auth.invalidExtToken", C::InvalidExtToken},
    {"vyis.auth.accountSecure", C::Secure},
    {"vyis.gdpr.account.accountNotFound", C::NotFound},
    {"vyis.account.accountNotFound", C::NotFound},
    {"vyis.vyua.accountNotFound", C::NotFound},
    {"vyis.preauth.accountNotFound", C::NotFound},
    {"vyis.auth.accountInactive", C::Inactive},
    {"vyis.account.extLoginAttachedToDifferentAccount", C::ExtLoginAttachedToDifferentAccount},
    {"vyis.account.sameProviderExtLoginAlreadyAttached", C::AuthMethodAlreadyAttached},
    {"vyis.userAccount.emailAlreadyAttached", C::AuthMethodAlreadyAttached},
    {"vyis.userAccount.facebookAlreadyAttached", C::AuthMethodAlreadyAttached},
    {"vyis.userAccount.siwaAlreadyAttached", C::AuthMethodAlreadyAttached},
    {"vyis.server.internalError", C::ServerInternal},
    {"vyis.server.mysqlError", C::ServerInternal},
    {"vyis.request.malformed", C::MalformedRequest},
    {"vyis.appId.invalidOperation", C::MalformedRequest},
    {"vyis.auth.inputNotAccepted", C::MalformedRequest},
    {"vyis.auth.securityChallenge", C::SecurityChallenge},
    {"vyis.emailAuth.securityChallenge", C::SecurityChallenge},
    {"vyis.vyua.loginAttachedToDifferentUserAccount", C::LoginAttachedToDifferentUserAccount},
    {"vyis.migration.failed", C::MigrationFailed},
    {"vyis.userAccount.invalidEmailAddress", C::InvalidEmailAddress},
    {"vyis.emailAuth.invalidEmailAddress", C::InvalidEmailAddress},
    {"vyis.auth.codeInvalid", C::InvalidAuthCode},
    {"vyis.emailAuth.authCodeInvalid", C::InvalidAuthCode},
    {"vyis.vyua.exists", C::AccountAlreadyExists},
    {"vyis.account.exists", C::AccountAlreadyExists},
    {"vyis.userAccount.emailUpdateRequestExpired", C::EmailUpdateRequestExpired},
    {"vyis.auth.invalidCaptcha", C::InvalidCaptcha},
    {"vyis.emailAuth.invalidCaptcha", C::InvalidCaptcha},
    {"vyis.request.denied", C::RequestDenied},
    {"vyis.auth.invalidAccountCredentials", C::InvalidInstallCredentials},
    {"vyis.server.externalServiceFailure", C::ExternalServiceFailure},
    {"vyis.server.externalServiceTimeout", C::ExternalServiceFailure},
    {"vyis.userAccount.emailAlreadyVerified", C::AlreadyVerified},
    {"vyis.auth.expiredExtToken", C::ExpiredExtToken},
    {"vyis.auth.accessDenied", C::AccessDenied},
    {"vyis.auth.accountAnon", C::AnonymousAccount},
    {"vyis.account.fbMappingNotFound", C::FbMappingNotFound},
    {"vyis.account.extLoginNotConnected", C::ExtLoginNotConnected},
    {"vyis.vyua.accountNotAttached", C::AccountNotAttached},
    {"vyis.extLoginVyid.invalid", C::InvalidExtLoginVyid},
    {"vyis.adv.metadata.invalid", C::InvalidAdvertisingMetadata},
    {"vyis.sso.invalid", C::InvalidSsoToken},
    {"vyis.token.invalid", C::InvalidVyisToken},
    {"vyis.preauthtoken.invalid", C::InvalidVyisToken},
    {"vyis.invalid.auth.type", C::InvalidAuthType},
    {"vyis.recover.invalid.pwdMissing", C::MissingPassword},
    {"vyis.recover.invalid.pwdVerified", C::RecoverVerifiedAccountWithPasswordFailed},
    {"vyis.auth.passwordInvalid", C::InvalidPassword},
    {"vyis.userAccount.emailNotFound", C::EmailNotFound},
    {"vyis.userAccount.noEmailAttached", C::NoProviderLoginAttached},
    {"vyis.userAccount.noFacebookAttached", C::NoProviderLoginAttached},
    {"vyis.userAccount.noSiwaAttached", C::NoProviderLoginAttached},
    {"vyis.userAccount.noOtherAuthAttached", C::NoProviderLoginAttached},
    {"vyis.userAccount.noPasswordAttached", C::NoPasswordAttached},
    {"vyis.userAccount.undeliverableEmailAddress", C::UndeliverableEmailAddress},
    {"vyis.emailAuth.undeliverableEmailAddress", C::UndeliverableEmailAddress},
    {"vyis.userAccount.verificationFailed", C::AccountVerificationFailed},
    {"vyis.migration.accountExists", C::MigratingAccountExists},
    {"vyis.migration.vyidmismatch", C::MigrationVyidMismatch},
    {"vyis.rollback.failed", C::RollbackFailed},
    {"vyis.attach.failed", C::AttachDiffBrelinFailed},
    {"vyis.auth.passwordTypeNotSupported", C::PasswordTypeNotSupported},
    {"vyis.session.expired", C::SessionExpired},
    {"vyis.operation.incomplete", C::Incomplete},
    {"vyis.operation.cancel", C::Canceled},
    {"vyis.session.notValid", C::InvalidSession},
    {"vyis.auth.passwordUnchanged", C::PasswordUnchanged},
    {"vyis.auth.passwordMalformed", C::PasswordMalformed},
    {"vyis.account.platformAuthConflict", C::PlatformAuthConflict},
    {"vyis.emailAuth.tokenExpired", C::EmailAuthTokenExpired},
    {"vyis.auth.codeExpired", C::AuthCodeExpired},
    {"vyis.emailAuth.authCodeNotFound", C::AuthCodeNotFound},
    {"vyis.auth.authCodeNotFound", C::AuthCodeNotFound},
    {"vyis.auth.maxInvalidAttempts", C::AuthCodeMaxAttempts},
    {"vyis.account.banned", C::AccountBanned},
    {"vyis.account.banNotFound", C::AccountBanNotFound},
    {"vyis.account.confirmationRequest", C::ConfirmationRequest},
    {"vyis.account.confirmationInvalid", C::ConfirmationInvalid},
    {"vyis.userAccount.siwaAlreadyMigrated", C::SiwaAlreadyMigrated},
    {"vyis.migration.credentialsExist", C::MigrationCredentialsExist},
    {"vyis.ruk.vyid.invalidSn", C::ServiceError},
    {"vyis.ruk.vyid.notFound", C::ServiceError},
    {"vyis.ruk.vyua.vyidAlreadyExist", C::ServiceError},
    {"vyis.ruk.vyua.nonRukAccountFound", C::ServiceError},
    {"vyis.auth.snIdMismatch", C::ServiceError},
    {"vyis.request.deviceLimitExceeded", C::ServiceError},
    {"vyis.request.deviceConflict", C::ServiceError},
    {"vyis.request.deviceMismatch", C::ServiceError},
    {"vyis.request.deviceOrigIdInvalid", C::ServiceError},
    {"vyis.request.invalidDeviceDeletion", C::ServiceError},
    {"vyis.auth.accountCreateLimitReached", C::ServiceError},
};

} // namespace

std::span<const std::pair<std::string_view, IdentityServiceErrorCategory>> IdentityServiceErrors()
{
    return IdentityErrorTable;
}

IdentityServiceErrorCategory ReadIdentityErrorCategory(const std::optional<std::string>& code)
{
    if (!code || code->empty())
        return C::RequestParseException;
    for (const auto& [wire, category] : IdentityErrorTable)
        if (wire == *code)
            return category;
    return ToIdentityServiceError(PbrErrorUtils::GetPbrError(code));
}

std::string_view IdentityErrorCode(IdentityServiceErrorCategory category)
{
    for (const auto& [wire, member] : IdentityErrorTable)
        if (member == category)
            return wire;
    return "unknown";
}

IdentityServiceErrorCategory ToIdentityServiceError(PbrError error)
{
    switch (error) {
    case PbrError::AppConfigError: return C::PbrConfigurationError;
    case PbrError::AuthError: return C::PbrError;
    case PbrError::AuthExpired: return C::SessionExpired;
    case PbrError::AuthInvalidated: return C::InvalidVyisToken;
    case PbrError::AuthException: return C::Unknown;
    case PbrError::InvalidAuthCode: return C::InvalidAuthCode;
    case PbrError::JwtConfigError: return C::PbrConfigurationError;
    case PbrError::Malformed: return C::AuthMalformed;
    case PbrError::NetworkTokenInvalid: return C::InvalidVyisToken;
    case PbrError::ServiceUnavailable: return C::ServiceUnavailable;
    case PbrError::Timeout: return C::Timeout;
    case PbrError::Undefined: return C::PbrError;
    case PbrError::None: break;
    }
    return C::Unknown;
}

bool IsRetryable(IdentityServiceErrorCategory category)
{
    return category == C::NoConnection || category == C::Timeout || category == C::ServiceUnavailable;
}

std::optional<IdentityServiceError> IdentityServiceError::Parse(const Core::Variant& value)
{
    const Core::VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    IdentityServiceError error;
    std::optional<std::string> category;
    for (const auto& [key, member] : *object) {
        if (key == "code") {
            if (const auto* number = member.AsInteger())
                error.Code = static_cast<std::int32_t>(*number);
        } else if (key == "category") {
            if (const auto* text = member.AsString())
                category = *text;
        } else if (key == "message") {
            if (const auto* text = member.AsString())
                error.Message = *text;
        } else if (key == "detail" && !member.IsNull()) {
            // A detail that is no text is kept as its JSON.
            const auto* text = member.AsString();
            error.Detail = text ? *text : Core::Json::Serialize(member);
        }
    }
    error.Category = ReadIdentityErrorCategory(category);
    return error;
}

Core::VariantMap IdentityServiceError::ToJson() const
{
    return {{"code", Code}, {"category", IdentityErrorCode(Category)}, {"message", Message}, {"detail", Detail}};
}

std::string IdentityServiceError::ToString() const
{
    return Core::Json::Serialize(ToJson());
}

} // namespace Corvane::Services
