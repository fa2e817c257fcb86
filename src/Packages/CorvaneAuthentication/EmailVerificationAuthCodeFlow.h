#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlowBase.h"

#include <memory>

namespace Corvane::Authentication::Impl {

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

} // namespace Corvane::Authentication::Impl
