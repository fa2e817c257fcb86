#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/CorvaneAccountLoginFlowBase.h"

#include <memory>

namespace Corvane::Authentication::Impl {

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

} // namespace Corvane::Authentication::Impl
