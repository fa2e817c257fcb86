#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountLoginFlowBase.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"

#include <memory>

namespace Corvane::Authentication::V2::Impl {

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

} // namespace Corvane::Authentication::V2::Impl
