/*
 * Asks the server to collect the chips of the given friend uids and turns the answer into the
 * event's own outcome, followed by a plain chip amount.
 */
#include "Core/Service/Friends/FriendGiftChipCollectEvent.h"

#include "Core/Remote/Web/Social/FriendGiftChipCollectRequest.h"

namespace Quadrel::Core {

FriendGiftChipCollectEvent::FriendGiftChipCollectEvent(std::shared_ptr<IWebService> web, std::string friendUids) :
    QueueableWebEvent(std::move(web), nullptr), _friendUids(std::move(friendUids))
{}

IWebService::Request FriendGiftChipCollectEvent::GenerateRequest()
{
    return std::make_shared<FriendGiftChipCollectRequest>(_friendUids);
}

void FriendGiftChipCollectEvent::OnWebRequestSuccess(FriendGiftChipCollectResponse response)
{
    Report(*this)
        .Then([&] { OnEventSucceeded(); })
        .Then([&] { OnCompletedWithData.RaiseToAll(response.Chip); })
        .Finish();
}

void FriendGiftChipCollectEvent::OnWebRequestFailure(WebError error)
{
    // The 0 gives data listeners an answer here too, but it looks the same as a success whose Chip
    // is 0; the WebError passed to OnEventFailed tells the two apart.
    Report(*this)
        .Then([&] { OnEventFailed(std::make_shared<WebError>(error)); })
        .Then([&] { OnCompletedWithData.RaiseToAll(std::int64_t{0}); })
        .Finish();
}

} // namespace Quadrel::Core
