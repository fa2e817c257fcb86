#include "Packages/CorvaneAuthentication/CaptchaChallengeFlow.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Authentication::Impl {

CaptchaChallengeFlow::CaptchaChallengeFlow(std::string captchaUri,
                                           std::shared_ptr<AuthenticationFlowTrackingBase> tracking) :
    _captchaUri(std::move(captchaUri)), _tracking(std::move(tracking))
{
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::View, std::nullopt);
}

void CaptchaChallengeFlow::Cancel()
{
    _completion.TrySetResult(Outcome::Error(CaptchaChallengeFlowError::Cancel));
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::Cancel, CaptchaChallengeFlowError::Cancel);
}

void CaptchaChallengeFlow::Fail(CaptchaChallengeFlowError flowError)
{
    _completion.TrySetResult(Outcome::Error(flowError));
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::Fail, flowError);
}

void CaptchaChallengeFlow::CompleteChallenge(std::optional<std::string> token)
{
    if (Core::Preconditions::NotNullOrEmpty(token,
                                            "Captcha flow: CompleteChallenge Return - Preconditions check failed")) {
        if (_completion.TrySetResult(Outcome::Success(*token)) && _tracking)
            _tracking->CaptchaChallengePrompt(TrackPromptAction::Submit, std::nullopt);
        return;
    }
    _completion.TrySetResult(Outcome::Error(CaptchaChallengeFlowError::Preconditions));
    if (_tracking)
        _tracking->CaptchaChallengePrompt(TrackPromptAction::Fail, CaptchaChallengeFlowError::Preconditions);
}

} // namespace Corvane::Authentication::Impl
