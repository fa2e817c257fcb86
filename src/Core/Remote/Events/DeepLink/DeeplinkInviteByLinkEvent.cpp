/*
 * Sends the inviter's id from a link to the web API, once, and ends both the event and its close
 * task on each path, whether the link is unusable, the call succeeds or it fails.
 */
#include "Core/Remote/Events/DeepLink/DeeplinkInviteByLinkEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Events/DeepLink/DeepLinkParameter.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/InvitationByLinkRequest.h"
#include "Core/Remote/Web/Social/SocialResponses.h"

namespace Quadrel::Core {

DeeplinkInviteByLinkEvent::DeeplinkInviteByLinkEvent(const std::string& url, std::shared_ptr<IWebService> web) :
    DeepLinkEvent(url), _web(std::move(web)),
    _referrerId(DeepLinkParameter(*this, DeepLinkParamKeyReferrerId).value_or(""))
{}

void DeeplinkInviteByLinkEvent::Execute()
{
    // Published before the first exit, so that whoever waits on the close task has it even when
    // the link is rejected at once.
    PostCloseTask = _closed.GetTask();
    const bool hasParameters = DeepLinkParams() && !DeepLinkParams()->empty();
    // A missing web service takes the same quiet path as a link without an inviter.
    if (!hasParameters || _referrerId.empty() || !_web) {
        Logger::Info("[DeeplinkInviteByLinkEvent]: Deeplink url is not valid.");
        _closed.TrySetResult(false);
        OnEventSucceeded();
        return;
    }
    const auto self = Runtime::Self(this);
    _web->SendRequest<InvitationByLinkResponse>(
        New<InvitationByLinkRequest>(_referrerId),
        [self](InvitationByLinkResponse) {
            self->_closed.TrySetResult(false);
            self->OnEventSucceeded();
        },
        [self](WebError error) {
            Logger::Info("[DeeplinkInviteByLinkEvent]: Deeplink web event failed. Error: {0}",
                         error.ErrorTitle().value_or(""));
            // The log line above reads the error, so it has to come before the move below.
            self->_closed.TrySetResult(false);
            self->OnEventFailed(std::make_shared<WebError>(std::move(error)));
        });
}

} // namespace Quadrel::Core
