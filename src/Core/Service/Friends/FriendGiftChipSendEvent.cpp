/*
 * Makes one web request for all the friend ids held in a single string, then announces the outcome
 * in two steps: the base event's success or failure, followed by the data event.
 */
#include "Core/Service/Friends/FriendGiftChipSendEvent.h"

#include "Core/Remote/Web/Social/FriendGiftChipSendRequest.h"

namespace Quadrel::Core {

FriendGiftChipSendEvent::FriendGiftChipSendEvent(std::shared_ptr<IWebService> web, std::string friendUids) :
    QueueableWebEvent(std::move(web), nullptr), _friendUids(std::move(friendUids))
{}

IWebService::Request FriendGiftChipSendEvent::GenerateRequest()
{
    return std::make_shared<FriendGiftChipSendRequest>(_friendUids);
}

void FriendGiftChipSendEvent::OnWebRequestSuccess(FriendGiftChipSendResponse)
{
    Report(*this).Then([&] { OnEventSucceeded(); }).Then([&] { OnCompletedWithData.RaiseToAll(nullptr); }).Finish();
}

void FriendGiftChipSendEvent::OnWebRequestFailure(WebError error)
{
    // The base event and the data listeners receive the same shared error object.
    const ErrorPtr failure = std::make_shared<WebError>(error);
    Report(*this).Then([&] { OnEventFailed(failure); }).Then([&] { OnCompletedWithData.RaiseToAll(failure); }).Finish();
}

} // namespace Quadrel::Core
