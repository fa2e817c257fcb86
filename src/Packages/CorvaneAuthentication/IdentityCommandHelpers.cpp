/*
 * Holds the small conversions that identity commands share. Refusals are turned into challenges or
 * package errors, a success without a record is given an error to stand for it, and the results of
 * a code prompt are translated for the first version's callers. The functions keep no state, so
 * the order of calls does not matter.
 */
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;
using C = IdentityServiceErrorCategory;

IdentityServiceError EmptyAnswer()
{
    // Gives an empty success a category, so that a caller can treat it like a refusal by the
    // service.
    return IdentityServiceError{0, C::RequestParseException, "The answer carried no account.", ""};
}

std::optional<Services::SecurityChallengeInfo> ChallengeOf(const IdentityServiceError& error)
{
    // No detail means no challenge; the parser is not called on an empty text.
    if (error.Detail.empty())
        return std::nullopt;
    return Services::SecurityChallengeInfo::ParseUnwrapping(Core::Json::Deserialize(error.Detail));
}

CommandResult<AccountDetails> ChannelFailure(const LoginChannelBase::LoginResult& result, AuthenticationMethod method,
                                             IdentityErrorCategory category, bool withDetail)
{
    const auto info = result.ErrorInfo();
    // A result without info is read as a default channel error, so the switch and the login need
    // no null test.
    const LoginChannelErrorInfo channelError = info ? info->Error() : LoginChannelErrorInfo{};
    const std::string name = EnumName(method);
    switch (channelError.Failure) {
    case LoginChannelFailure::Canceled:
        return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::Canceled, category, "login " + name + " canceled login", channelError.Login));
    case LoginChannelFailure::NotSupported:
        return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::ChannelNotConfigured, category, "login " + name + " not supported", channelError.Login));
    default: break;
    }
    // With the inner message "timeout", `withDetail` puts it at the end of the error's message and
    // repeats the whole in the result; otherwise the error leaves it out and the result carries
    // just "timeout".
    const std::string inner = info ? info->Message() : std::string();
    const std::string message =
        withDetail ? "login " + name + " failed to login. " + inner : "login " + name + " failed to login";
    return CommandResult<AccountDetails>::Error(
        IdentityErrorInfo(IdentityError::ChannelLoginFailed, category, message, channelError.Login),
        withDetail ? message : inner, info, info ? info->Exception() : nullptr);
}

std::pair<Services::AuthContext, bool> EmailAuthContextOf(Services::AuthContext context)
{
    if (context == Services::AuthContext::AttributeEmail)
        return {Services::AuthContext::CreateOrRecover, true};
    return {context, false};
}

// Both arguments are taken by value, so the coroutine keeps them after its caller has returned.
Task<Core::Result<LoginCredentials, AuthSecretError>> SubmitLegacy(V2::CredentialsSubmit submit,
                                                                   LoginCredentials credentials)
{
    const V2::CredentialsResult result = co_await submit(std::move(credentials));
    if (result.IsSuccessful())
        co_return Core::Result<LoginCredentials, AuthSecretError>::Success(result.SuccessValue());
    co_return AuthenticationFlowUtils::ToAuthSecretResult(AuthenticationFlowUtils::ErrorOf(result));
}

Task<Core::Result<AuthSecretError>> RequestAuthCodeLegacy(V2::CodeRequest request)
{
    const V2::CodeStatus result = co_await request();
    if (result.IsSuccessful())
        co_return Core::Result<AuthSecretError>::Success();
    co_return AuthenticationFlowUtils::ToSimpleAuthSecretResult(AuthenticationFlowUtils::ErrorOf(result));
}

LoginCredentials UnverifiedEmail(const std::string& email)
{
    return LoginCredentials{AuthenticationMethod::CorvaneEmailUnverified, email, std::nullopt, std::nullopt};
}

} // namespace Corvane::Authentication::Command
