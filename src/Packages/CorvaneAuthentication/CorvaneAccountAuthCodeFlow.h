#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountAuthCodeFlowBase.h"

#include <memory>

namespace Corvane::Authentication::Impl {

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

} // namespace Corvane::Authentication::Impl
