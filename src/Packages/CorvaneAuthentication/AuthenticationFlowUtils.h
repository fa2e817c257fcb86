#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/Util/Either.h"
#include "Packages/CorvaneServices/Common/ServiceSession.h"
#include "Runtime/Task.h"

#include <memory>

namespace Corvane::Authentication {

/// The outcome of an identity command.
template <class T> using CommandResult = Core::Result<T, IdentityErrorInfo>;
template <class T> using CommandTask = Task<CommandResult<T>>;
using CommandStatus = Core::Result<IdentityErrorInfo>;
using LoginEither = Core::Either<AttachConflict, LoginErrorInfo>;

class LoginChannelBase;

/// The package's shared routines: tests on login kinds and addresses, the mappings between its error kinds and the
/// conversions of command results into the first-version errors, and the session of a stored account.
namespace AuthenticationFlowUtils {

/// A bare address, exactly as given: no display name and no surrounding blanks.
bool IsValidEmail(const std::optional<std::string>& email);
bool IsCorvaneEmailAccount(AuthenticationMethod method);
bool IsUserAccountLevel(AuthenticationMethod method);
std::optional<bool> ToNullableBool(OptInChoice choice);
/// A login without a secret: none, or only blanks.
bool HasNoSecret(const LoginCredentials& login);

LoginError ToLoginError(IdentityError error);
IdentityError ToIdentityError(LoginError error);
AuthSecretError ToAuthSecretError(IdentityError error);
ImpersonateError ToImpersonateError(IdentityError error);
VerifyError ToVerifyError(IdentityError error);
LogoutError ToLogoutError(IdentityError error);

LoginErrorInfo ToLoginErrorInfo(const IdentityErrorInfo& info);
LoginEither ToLoginEitherError(const IdentityErrorInfo& info);
IdentityErrorInfo ToIdentityErrorInfo(const LoginEither& error);
IdentityErrorInfo ToIdentityErrorInfo(const LoginErrorInfo& error);

/// The inner error that carries the service's error of `info`, or none.
Core::ErrorInfoPtr InnerServiceError(const IdentityErrorInfo& info);

/// A failed command result's error, or a default one for a result without.
inline IdentityErrorInfo ErrorOf(const CommandStatus& result)
{
    const auto info = result.ErrorInfo();
    return info ? info->Error() : IdentityErrorInfo{};
}
inline std::exception_ptr ExceptionOf(const Core::Result<>& result)
{
    const auto info = result.ErrorInfo();
    return info ? info->Exception() : nullptr;
}

template <class T> Core::Result<T, LoginErrorInfo> ToLoginResult(const CommandResult<T>& result)
{
    if (result.IsSuccessful())
        return Core::Result<T, LoginErrorInfo>::Success(result.SuccessValue());
    const IdentityErrorInfo info = ErrorOf(result);
    return Core::Result<T, LoginErrorInfo>::Error(ToLoginErrorInfo(info), info.Message, InnerServiceError(info),
                                                  ExceptionOf(result));
}

template <class T> Core::Result<T, LoginEither> ToLoginEitherResult(const CommandResult<T>& result)
{
    if (result.IsSuccessful())
        return Core::Result<T, LoginEither>::Success(result.SuccessValue());
    const IdentityErrorInfo info = ErrorOf(result);
    return Core::Result<T, LoginEither>::Error(ToLoginEitherError(info), info.Message, InnerServiceError(info),
                                               ExceptionOf(result));
}

template <class T> Core::Result<T, VerifyErrorInfo> ToVerifyResult(const CommandResult<T>& result)
{
    if (result.IsSuccessful())
        return Core::Result<T, VerifyErrorInfo>::Success(result.SuccessValue());
    const IdentityErrorInfo info = ErrorOf(result);
    return Core::Result<T, VerifyErrorInfo>::Error(VerifyErrorInfo{ToVerifyError(info.Error), info.Message},
                                                   info.Message, InnerServiceError(info), ExceptionOf(result));
}

template <class T> Core::Result<T, ImpersonateError> ToImpersonateResult(const CommandResult<T>& result)
{
    if (result.IsSuccessful())
        return Core::Result<T, ImpersonateError>::Success(result.SuccessValue());
    const IdentityErrorInfo info = ErrorOf(result);
    return Core::Result<T, ImpersonateError>::Error(ToImpersonateError(info.Error), info.Message,
                                                    InnerServiceError(info));
}

Core::Result<LoginCredentials, AuthSecretError> ToAuthSecretResult(const IdentityErrorInfo& info);
Core::Result<AuthSecretError> ToSimpleAuthSecretResult(const IdentityErrorInfo& info);

/// A failure carried over to another success type; a success is an implementation error.
template <class TOut, class TIn> CommandResult<TOut> ConvertIdentityErrorResult(const CommandResult<TIn>& result)
{
    if (result.IsSuccessful())
        return CommandResult<TOut>::Error(
            IdentityErrorInfo(IdentityError::ImplementationError, IdentityErrorCategory::Undefined,
                              "ConvertIdentityErrorResult called with successful Result"));
    const IdentityErrorInfo info = ErrorOf(result);
    return CommandResult<TOut>::Error(info, info.Message, InnerServiceError(info), ExceptionOf(result));
}

/// A failed command result of another kind, passed on with its error information unchanged.
template <class TOut, class TIn> CommandResult<TOut> PassFailure(const CommandResult<TIn>& result)
{
    return CommandResult<TOut>::Error(result.ErrorInfo());
}

template <class T>
CommandResult<T> ToIdentityResult(const Core::Result<T, LoginErrorInfo>& result,
                                  std::optional<std::string> updatedMessage)
{
    if (result.IsSuccessful())
        return CommandResult<T>::Success(result.SuccessValue());
    const auto failed = result.ErrorInfo();
    IdentityErrorInfo converted = ToIdentityErrorInfo(failed ? failed->Error() : LoginErrorInfo{});
    converted.Message = updatedMessage ? std::move(updatedMessage) : converted.Message;
    return CommandResult<T>::Error(converted, converted.Message, failed ? failed->InnerError() : nullptr,
                                   failed ? failed->Exception() : nullptr);
}

/// The session that signs requests for a stored account, which must carry a game account, install credentials
/// and an identity token.
std::shared_ptr<Services::ServiceSession> ToUserSession(const AccountDetails& account);

/// Signs the channel out, ignoring its answer; nothing without a channel.
Task<> LogoutChannel(std::shared_ptr<LoginChannelBase> channel);

} // namespace AuthenticationFlowUtils

} // namespace Corvane::Authentication
