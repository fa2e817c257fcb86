/*
 * Wraps a sign-in flow in the same contract, so callers can use it without knowing about
 * attribution. Most operations hand their arguments straight to the inner flow and return its task
 * unchanged. Attach and AttachWith instead wait for the outcome, because a registration may be
 * reported only after success. The bridge keeps no account state of its own: account, channels and
 * email state are read from the inner flow each time.
 */
#pragma once

#include "Packages/CorvaneAuthentication/V2/AuthenticationFlowBase.h"
#include "Packages/CorvaneAuthentication/VskDependencyAuthentication.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"
#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionNovum.h"

#include <memory>

namespace Corvane::Metrics::UserAcquisition {

/// The second version's sign-in flow as whoever asks for its contract gets it: every operation is the wrapped
/// flow's, and a login attached to the account is reported to the attribution tracker as a registration with its
/// social network.
class AuthenticationFlowV2UserAcquisitionBridge final : public Authentication::V2::AuthenticationFlowBase
{
public:
    using AuthenticationFlowBase::Dispose;
    template <class T> using CommandTask = Authentication::CommandTask<T>;
    using AccountDetails = Authentication::AccountDetails;
    using AuthenticationMethod = Authentication::AuthenticationMethod;

    // Takes a share in both objects. A null flow throws ArgumentException, so the forwarding
    // methods can use it without a check.
    AuthenticationFlowV2UserAcquisitionBridge(std::shared_ptr<Authentication::V2::AuthenticationFlowBase> flow,
                                              std::shared_ptr<UATrackerBase> userAcquisitionTracker);

    // Returned without being awaited here, so the result reaches the caller exactly as the flow
    // produced it. The other one-line forwards work the same way.
    CommandTask<AccountDetails> Login(bool frictionlessRecoveryEnabled) override
    {
        return _flow->Login(frictionlessRecoveryEnabled);
    }
    CommandTask<AccountDetails> CreateAnonymousAccount() override { return _flow->CreateAnonymousAccount(); }
    CommandTask<AccountDetails> RefreshLogin() override { return _flow->RefreshLogin(); }
    // Signing in with a method is not reported as a registration, even when
    // createGameAccountIfNotFound is true; reports come from the two attach operations.
    CommandTask<AccountDetails> LoginWith(AuthenticationMethod method, bool createGameAccountIfNotFound) override
    {
        return _flow->LoginWith(method, createGameAccountIfNotFound);
    }
    CommandTask<AccountDetails> LoginWith(std::optional<AccountDetails> accountDetails) override
    {
        return _flow->LoginWith(std::move(accountDetails));
    }
    CommandTask<AccountDetails> LoginWith(std::optional<Authentication::SsoToken> ssoToken,
                                          bool createGameAccountIfNotFound) override
    {
        return _flow->LoginWith(std::move(ssoToken), createGameAccountIfNotFound);
    }
    CommandTask<AccountDetails> LoginWith(std::optional<Authentication::LoginCredentials> loginCredentials,
                                          bool createGameAccountIfNotFound) override
    {
        return _flow->LoginWith(std::move(loginCredentials), createGameAccountIfNotFound);
    }
    // A coroutine that uses this object again after its await, so the bridge must stay alive until
    // the returned task ends. The flow's result is passed on whether or not it was successful.
    CommandTask<AccountDetails> Attach(AuthenticationMethod method) override;
    // Reports once for each method the token lists, and not at all if the attach did not succeed.
    CommandTask<AccountDetails> AttachWith(std::optional<Authentication::SsoToken> ssoToken) override;
    CommandTask<AccountDetails> ImpersonateAccount(std::optional<Authentication::AccountImpersonated> account) override
    {
        return _flow->ImpersonateAccount(std::move(account));
    }
    CommandTask<AccountDetails>
    RecoverAnonymousAccount(std::optional<Authentication::InstallCredentials> installCredentials) override
    {
        return _flow->RecoverAnonymousAccount(std::move(installCredentials));
    }
    CommandTask<AccountDetails> InitiateEmailUpdate() override { return _flow->InitiateEmailUpdate(); }
    CommandTask<AccountDetails> InitiateEmailVerification() override { return _flow->InitiateEmailVerification(); }
    CommandTask<AccountDetails> AttributeEmail() override { return _flow->AttributeEmail(); }
    CommandTask<AccountDetails>
    FetchAccountDetails(std::optional<Authentication::InstallCredentials> installCredentials) override
    {
        return _flow->FetchAccountDetails(std::move(installCredentials));
    }
    Services::EmailAttributionState GetEmailAttributionState() override { return _flow->GetEmailAttributionState(); }
    Task<Authentication::CommandStatus> Logout(bool allDevices) override { return _flow->Logout(allDevices); }
    // Detaching goes straight through; the tracker is not told of it.
    CommandTask<AccountDetails> Detach(AuthenticationMethod method) override { return _flow->Detach(method); }
    CommandTask<AccountDetails> InvalidateTokens() override { return _flow->InvalidateTokens(); }
    Authentication::LoginChannels Channels() const override { return _flow->Channels(); }
    std::optional<AccountDetails> Account() const override { return _flow->Account(); }

protected:
    // Declaring this overload hides the base class's other Dispose forms, which is why the using
    // declaration above brings them back.
    void Dispose(bool disposing) override;

private:
    std::shared_ptr<Authentication::V2::AuthenticationFlowBase> _flow;
    // May be null, so it is tested before each report.
    std::shared_ptr<UATrackerBase> _tracker;
    // Set on the first disposing call and not reset.
    bool _isDisposed = false;
};

} // namespace Corvane::Metrics::UserAcquisition
