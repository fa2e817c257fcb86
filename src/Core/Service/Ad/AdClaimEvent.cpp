/*
 * Turns the web reply or error of one ad claim into both the task's AdClaimResult and the event's
 * own outcome.
 */
#include "Core/Service/Ad/AdClaimEvent.h"

namespace Quadrel::Core {

AdClaimEvent::AdClaimEvent(std::string adType, std::shared_ptr<IWebService> web) :
    QueueableWebEvent(std::move(web), nullptr), _adType(std::move(adType))
{}

void AdClaimEvent::OnWebRequestSuccess(AdClaimResponse response)
{
    _result.TrySetResult(AdClaimResult::From(response));
    OnEventSucceeded();
}

void AdClaimEvent::OnWebRequestFailure(WebError error)
{
    // Shared, since both the result and OnEventFailed take it.
    auto failure = std::make_shared<WebError>(std::move(error));
    _result.TrySetResult(AdClaimResult(failure));
    OnEventFailed(failure);
}

} // namespace Quadrel::Core
