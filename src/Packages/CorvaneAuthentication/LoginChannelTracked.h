#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/LoginChannelBase.h"

#include <memory>

namespace Corvane::Authentication {

/// A channel as the package uses it: every sign-in and sign-out is tracked, and a channel that throws answers a
/// failed result instead (a cancellation as `Canceled`, anything else as `Unknown`).
class LoginChannelTracked final : public LoginChannelBase
{
public:
    LoginChannelTracked(std::shared_ptr<LoginChannelBase> channel,
                        std::shared_ptr<AuthenticationFlowTrackingBase> tracking) :
        _channel(std::move(channel)), _tracking(std::move(tracking))
    {}

    AuthenticationMethod Method() const override { return _channel->Method(); }
    bool SupportsFrictionless() const override { return _channel->SupportsFrictionless(); }
    Task<bool> IsAuthenticated() override { return _channel->IsAuthenticated(); }
    Task<LoginResult> Login() override;
    Task<LoginResult> LoginFrictionless() override;
    Task<LogoutResult> Logout() override;

    const std::shared_ptr<LoginChannelBase>& Channel() const { return _channel; }

private:
    template <class TResult> void HandleResult(const TResult& result, TrackFlowState flowState);
    void Track(TrackFlowState flowState, TrackPromptAction action, ContextOrError text = std::nullopt);

    std::shared_ptr<LoginChannelBase> _channel;
    std::shared_ptr<AuthenticationFlowTrackingBase> _tracking;
};

} // namespace Corvane::Authentication
