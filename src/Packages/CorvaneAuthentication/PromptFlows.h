#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTracking.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Task.h"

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
} // namespace Corvane::Authentication
