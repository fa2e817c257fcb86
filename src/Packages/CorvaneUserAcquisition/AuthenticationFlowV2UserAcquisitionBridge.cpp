/*
 * Forwards attach requests to the wrapped flow and, once they succeed, reports the attached
 * methods to the tracker.
 */
#include "Packages/CorvaneUserAcquisition/AuthenticationFlowV2UserAcquisitionBridge.h"

#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Runtime/Exception.h"

namespace Corvane::Metrics::UserAcquisition {

AuthenticationFlowV2UserAcquisitionBridge::AuthenticationFlowV2UserAcquisitionBridge(
    std::shared_ptr<Authentication::V2::AuthenticationFlowBase> flow, std::shared_ptr<UATrackerBase> tracker) :
    _flow(std::move(flow)), _tracker(std::move(tracker))
{
    // The flow is required; the tracker may be null, which turns reporting off.
    if (!_flow)
        throw ArgumentException("flow");
}

Authentication::CommandTask<Authentication::AccountDetails>
AuthenticationFlowV2UserAcquisitionBridge::Attach(AuthenticationMethod method)
{
    auto result = co_await _flow->Attach(method);
    if (result.PeekSuccessful() && _tracker)
        _tracker->OnRegistration(Services::ToSnid(method));
    co_return result;
}

Authentication::CommandTask<Authentication::AccountDetails>
AuthenticationFlowV2UserAcquisitionBridge::AttachWith(std::optional<Authentication::SsoToken> ssoToken)
{
    // Copied before the token is moved into the flow, since it must not be read afterwards. A
    // token with two methods gives two registrations, no token gives none.
    const auto methods = ssoToken ? ssoToken->AuthenticationContexts : std::set<AuthenticationMethod>{};
    auto result = co_await _flow->AttachWith(std::move(ssoToken));
    if (result.PeekSuccessful() && _tracker)
        for (const AuthenticationMethod method : methods)
            _tracker->OnRegistration(Services::ToSnid(method));
    co_return result;
}

void AuthenticationFlowV2UserAcquisitionBridge::Dispose(bool disposing)
{
    // Repeated calls stop here, so the flow is disposed through this bridge at most once. The
    // tracker is left alone.
    if (!disposing || _isDisposed)
        return;
    _isDisposed = true;
    _flow->Dispose();
}

} // namespace Corvane::Metrics::UserAcquisition
