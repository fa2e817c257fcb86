#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlowBase.h"

#include <memory>

namespace Corvane::Authentication::V2::Impl {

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

} // namespace Corvane::Authentication::V2::Impl
