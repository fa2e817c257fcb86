#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/CaptchaChallengeFlowBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Authentication::Impl {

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

} // namespace Corvane::Authentication::Impl
