/*
 * Fetches the day's gift status and turns the web response into the model that FriendsManager
 * caches. The base event's outcome is announced before the data event, on success and on failure
 * alike.
 */
#include "Core/Service/Friends/FriendGiftChipStatusEvent.h"

#include "Core/Remote/Web/Social/FriendGiftChipStatusRequest.h"

namespace Quadrel::Core {

FriendGiftChipStatusEvent::FriendGiftChipStatusEvent(std::shared_ptr<IWebService> web) :
    QueueableWebEvent(std::move(web), nullptr)
{}

IWebService::Request FriendGiftChipStatusEvent::GenerateRequest()
{
    return std::make_shared<FriendGiftChipStatusRequest>();
}

void FriendGiftChipStatusEvent::OnWebRequestSuccess(FriendGiftChipStatusResponse response)
{
    // Declared as an optional to match the event's type; some names change on the way, so
    // ChipsToSendPerFriend becomes ChipSendAmountPerFriend.
    const std::optional<FriendGiftChipStatusModel> model =
        FriendGiftChipStatusModel{.RemainingSendCount = response.RemainingSendCount,
                                  .RemainingCollectCount = response.RemainingCollectCount,
                                  .ChipSendAmountPerFriend = response.ChipsToSendPerFriend,
                                  .ChipCollectAmountPerFriend = response.CollectableChipsPerFriend,
                                  .NotAvailableUidListToSend = response.NotAvailableUidListToSend,
                                  .CollectChipFromList = response.CollectChipFromList};
    Report(*this).Then([&] { OnEventSucceeded(); }).Then([&] { OnCompletedWithData.RaiseToAll(model); }).Finish();
}

void FriendGiftChipStatusEvent::OnWebRequestFailure(WebError error)
{
    // The empty optional lets FriendsManager tell an unknown status from one whose counts have
    // reached 0.
    Report(*this)
        .Then([&] { OnEventFailed(std::make_shared<WebError>(error)); })
        .Then([&] { OnCompletedWithData.RaiseToAll(std::optional<FriendGiftChipStatusModel>()); })
        .Finish();
}

} // namespace Quadrel::Core
