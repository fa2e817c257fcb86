#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Util/Either.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Authentication {

/// A captcha that the app shows at the address; it answers the token the player earned, a cancel or a failure.
class CaptchaChallengeFlowBase : public virtual Object
{
public:
    virtual const std::string& CaptchaUrl() const = 0;
    virtual void Cancel() = 0;
    virtual void Fail(CaptchaChallengeFlowError flowError) = 0;
    virtual void CompleteChallenge(std::optional<std::string> token) = 0;
};

namespace Impl {

/// The first answer completes the flow; later ones are tracked but change nothing.
class CaptchaChallengeFlow final : public CaptchaChallengeFlowBase
{
public:
    using Outcome = Core::Result<std::string, CaptchaChallengeFlowError>;

    CaptchaChallengeFlow(std::string captchaUri, std::shared_ptr<AuthenticationFlowTrackingBase> tracking);

    const std::string& CaptchaUrl() const override { return _captchaUri; }
    void Cancel() override;
    void Fail(CaptchaChallengeFlowError flowError) override;
    void CompleteChallenge(std::optional<std::string> token) override;
    Task<Outcome> CompletionTask() const { return _completion.GetTask(); }

private:
    std::string _captchaUri;
    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    TaskCompletionSource<Outcome> _completion;
};

} // namespace Impl

using LoginEither = Core::Either<AttachConflict, LoginErrorInfo>;
using AccountSubmit = std::function<Task<Core::Result<AccountDetails, IdentityErrorInfo>>(LoginCredentials)>;
using SecretSubmit = std::function<Task<Core::Result<LoginCredentials, AuthSecretError>>(LoginCredentials)>;
using SecretCodeRequest = std::function<Task<Core::Result<AuthSecretError>>()>;

/// The first version's entry of a login identifier, which the app drives.
class CorvaneAccountLoginFlowBase : public virtual Object
{
public:
    using SubmitResult = Core::Result<AccountDetails, LoginEither>;

    virtual void Cancel() = 0;
    virtual void Fail(Core::TypedErrorInfoPtr<LoginEither> errorInfo) = 0;
    virtual Task<SubmitResult> SubmitIdentifier(std::optional<std::string> identifier) = 0;
};

/// The first version's entry of a one-time code sent to an address.
class CorvaneAccountAuthCodeFlowBase : public virtual Object
{
public:
    using CodeStatus = Core::Result<AuthSecretError>;

    virtual void Cancel() = 0;
    virtual const std::string& Identifier() const = 0;
    virtual bool VerificationOptional() const = 0;
    virtual Services::AuthContext Context() const = 0;
    virtual AuthenticationMethod AuthMethod() const = 0;
    virtual Task<CodeStatus> SubmitCode(std::optional<std::string> code) = 0;
    virtual Task<CodeStatus> ResendCode() = 0;
};

namespace Impl {

/// The first completion wins: a cancel, a failure or another submit that ends the flow while a submit is still
/// being answered leaves that submit's answer to its caller alone. In an e-mail update every step is tracked as an
/// edit of the address.
class CorvaneAccountLoginFlow final : public CorvaneAccountLoginFlowBase
{
public:
    using Outcome = Core::Result<AccountDetails, IdentityErrorInfo>;

    CorvaneAccountLoginFlow(AuthenticationMethod authMethod, std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                            bool isUpdateEmailFlow, AccountSubmit submitFunc);

    void Cancel() override;
    void Fail(Core::TypedErrorInfoPtr<LoginEither> errorInfo) override;
    Task<SubmitResult> SubmitIdentifier(std::optional<std::string> identifier) override;
    Task<Outcome> CompletionTask() const { return _completion.GetTask(); }

private:
    void DoTracking(TrackFlowState flowState, TrackPromptAction action, ContextOrError text = std::nullopt);

    AuthenticationMethod _authMethod;
    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    bool _isUpdateEmailFlow = false;
    AccountSubmit _submitFunc;
    TaskCompletionSource<Outcome> _completion;
};

/// The code of a maker e-mail login; a cancel completes it with empty credentials.
class CorvaneAccountAuthCodeFlow final : public CorvaneAccountAuthCodeFlowBase
{
public:
    CorvaneAccountAuthCodeFlow(AuthenticationMethod authMethod,
                               std::shared_ptr<AuthenticationFlowTrackingBase> tracking, std::string identifier,
                               Services::AuthContext authContext, SecretSubmit submitFunc,
                               SecretCodeRequest requestAuthCode);

    void Cancel() override;
    const std::string& Identifier() const override { return _identifier; }
    bool VerificationOptional() const override { return _authContext == Services::AuthContext::Create; }
    Services::AuthContext Context() const override { return _authContext; }
    AuthenticationMethod AuthMethod() const override { return _authMethod; }
    Task<CodeStatus> SubmitCode(std::optional<std::string> code) override;
    Task<CodeStatus> ResendCode() override;
    Task<LoginCredentials> CompletionTask() const { return _completion.GetTask(); }

private:
    TrackAuthCodeReason TrackReason() const;

    AuthenticationMethod _authMethod;
    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    std::string _identifier;
    Services::AuthContext _authContext;
    SecretSubmit _submitFunc;
    SecretCodeRequest _requestAuthCode;
    TaskCompletionSource<LoginCredentials> _completion;
};

/// The code that proves an address; it completes with the e-mail token's credentials, or a cancel.
class EmailVerificationAuthCodeFlow final : public CorvaneAccountAuthCodeFlowBase
{
public:
    using Outcome = Core::Result<LoginCredentials, IdentityErrorInfo>;

    EmailVerificationAuthCodeFlow(std::shared_ptr<AuthenticationFlowTrackingBase> tracking, std::string identifier,
                                  Services::AuthContext authContext, SecretSubmit submitFunc,
                                  SecretCodeRequest requestAuthCode);

    void Cancel() override;
    const std::string& Identifier() const override { return _identifier; }
    bool VerificationOptional() const override { return false; }
    Services::AuthContext Context() const override { return _authContext; }
    AuthenticationMethod AuthMethod() const override { return AuthenticationMethod::EmailToken; }
    Task<CodeStatus> SubmitCode(std::optional<std::string> code) override;
    Task<CodeStatus> ResendCode() override;
    Task<Outcome> CompletionTask() const { return _completion.GetTask(); }

private:
    TrackAuthCodeReason TrackReason() const;

    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    std::string _identifier;
    Services::AuthContext _authContext;
    SecretSubmit _submitFunc;
    SecretCodeRequest _requestAuthCode;
    TaskCompletionSource<Outcome> _completion;
};

} // namespace Impl

namespace V2 {

using AccountResult = Core::Result<AccountDetails, IdentityErrorInfo>;
using CredentialsResult = Core::Result<LoginCredentials, IdentityErrorInfo>;
using CodeStatus = Core::Result<IdentityErrorInfo>;
using AccountSubmit = std::function<Task<AccountResult>(LoginCredentials)>;
using CredentialsSubmit = std::function<Task<CredentialsResult>(LoginCredentials)>;
using CodeRequest = std::function<Task<CodeStatus>()>;

/// The app's entry of a login identifier (an e-mail address as a rule). The flow completes with the first account
/// that a submitted identifier signs in, or with the app's cancel or failure; a submit that fails leaves it open.
class CorvaneAccountLoginFlowBase : public virtual Object
{
public:
    virtual void Cancel() = 0;
    virtual void Fail(std::optional<IdentityErrorInfo> errorInfo) = 0;
    virtual Task<AccountResult> SubmitIdentifier(std::optional<std::string> identifier) = 0;
};

/// The app's entry of a one-time code sent to an address.
class CorvaneAccountAuthCodeFlowBase : public virtual Object
{
public:
    virtual void Cancel() = 0;
    virtual const std::string& Identifier() const = 0;
    virtual bool VerificationOptional() const = 0;
    virtual Services::AuthContext Context() const = 0;
    virtual AuthenticationMethod AuthMethod() const = 0;
    virtual Task<CodeStatus> SubmitCode(std::optional<std::string> code) = 0;
    virtual Task<CodeStatus> ResendCode() = 0;
};

namespace Impl {

/// The first completion wins: a cancel, a failure or another submit that ends the flow while a submit is still
/// being answered leaves that submit's answer to its caller alone.
class CorvaneAccountLoginFlow final : public CorvaneAccountLoginFlowBase
{
public:
    CorvaneAccountLoginFlow(AuthenticationMethod method, std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                            Services::AuthContext context, AccountSubmit submit);

    void Cancel() override;
    void Fail(std::optional<IdentityErrorInfo> errorInfo) override;
    Task<AccountResult> SubmitIdentifier(std::optional<std::string> identifier) override;
    Task<AccountResult> CompletionTask() const { return _taskSource.GetTask(); }

private:
    void DoTracking(TrackPromptAction action, ContextOrError error = std::nullopt);

    AccountSubmit _submitFunc;
    TaskCompletionSource<AccountResult> _taskSource;
    AuthenticationMethod _authMethod;
    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    Services::AuthContext _authContext;
};

/// The code of a maker e-mail login; a cancel completes it with empty credentials.
class CorvaneAccountAuthCodeFlow final : public CorvaneAccountAuthCodeFlowBase
{
public:
    CorvaneAccountAuthCodeFlow(AuthenticationMethod method, std::shared_ptr<AuthenticationFlowTrackingBase> tracking,
                               std::string identifier, Services::AuthContext context, CredentialsSubmit submit,
                               CodeRequest requestAuthCode);

    static TrackAuthCodeReason ConvertToAuthCodeReason(Services::AuthContext context);

    void Cancel() override;
    const std::string& Identifier() const override { return _identifier; }
    bool VerificationOptional() const override { return _authContext == Services::AuthContext::Create; }
    Services::AuthContext Context() const override { return _authContext; }
    AuthenticationMethod AuthMethod() const override { return _authMethod; }
    Task<CodeStatus> SubmitCode(std::optional<std::string> code) override;
    Task<CodeStatus> ResendCode() override;
    Task<LoginCredentials> CompletionTask() const { return _completionSource.GetTask(); }

private:
    TrackAuthCodeReason TrackReason() const { return ConvertToAuthCodeReason(_authContext); }

    AuthenticationMethod _authMethod;
    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    std::string _identifier;
    Services::AuthContext _authContext;
    TaskCompletionSource<LoginCredentials> _completionSource;
    CredentialsSubmit _submitFunc;
    CodeRequest _requestAuthCode;
};

/// The code that proves an address; it completes with the e-mail token's credentials, or a cancel.
class EmailVerificationAuthCodeFlow final : public CorvaneAccountAuthCodeFlowBase
{
public:
    EmailVerificationAuthCodeFlow(std::shared_ptr<AuthenticationFlowTrackingBase> tracking, std::string identifier,
                                  Services::AuthContext context, CredentialsSubmit submit, CodeRequest requestAuthCode);

    void Cancel() override;
    const std::string& Identifier() const override { return _identifier; }
    bool VerificationOptional() const override { return false; }
    Services::AuthContext Context() const override { return _authContext; }
    AuthenticationMethod AuthMethod() const override { return AuthenticationMethod::EmailToken; }
    Task<CodeStatus> SubmitCode(std::optional<std::string> code) override;
    Task<CodeStatus> ResendCode() override;
    Task<CredentialsResult> CompletionTask() const { return _completionSource.GetTask(); }

private:
    TrackAuthCodeReason TrackReason() const;

    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
    std::string _identifier;
    Services::AuthContext _authContext;
    TaskCompletionSource<CredentialsResult> _completionSource;
    CredentialsSubmit _submitFunc;
    CodeRequest _requestAuthCode;
};

} // namespace Impl
} // namespace V2
} // namespace Corvane::Authentication
