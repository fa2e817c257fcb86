#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlowBase.h"

#include <memory>

namespace Corvane::Authentication::V2::Impl {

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

} // namespace Corvane::Authentication::V2::Impl
