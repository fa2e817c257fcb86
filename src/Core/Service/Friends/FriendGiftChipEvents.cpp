/*
 * Runs the send, collect and status calls for friend gift chips as web events and offers each as a
 * task. A FriendGiftChipOperations method creates the event, and RunForData subscribes to it and
 * executes it. The event's reply handler reports the outcome first and then raises
 * OnCompletedWithData, which completes the task. A web failure reaches the awaiting caller as an
 * ordinary value: a non-null error for a send, 0 for a collect, an empty optional for a status.
 */
#include "Core/Service/Friends/FriendGiftChipEvents.h"

#include "Core/Remote/Web/Social/FriendGiftChipCollectRequest.h"
#include "Core/Remote/Web/Social/FriendGiftChipSendRequest.h"
#include "Core/Remote/Web/Social/FriendGiftChipStatusRequest.h"

namespace Quadrel::Core {

namespace {

/// Runs an operation and completes with what it hands on; the operation holds itself until it has reported.
template <class T, class Operation> Task<T> RunForData(std::shared_ptr<Operation> operation)
{
    TaskCompletionSource<T> completion;
    // Subscribed before Execute, because a request answered at once would otherwise raise its data
    // with nobody listening and the task would stay pending. The lambda's copy of the completion
    // shares its state with the task returned below.
    operation->OnCompletedWithData.Add([completion](const T& data) { completion.TrySetResult(data); });
    operation->Execute();
    return completion.GetTask();
}

} // namespace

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
    Report(*this)
        .Then([&] { OnEventFailed(std::make_shared<WebError>(error)); })
        .Then([&] { OnCompletedWithData.RaiseToAll(std::int64_t{0}); })
        .Finish();
}

FriendGiftChipSendEvent::FriendGiftChipSendEvent(std::shared_ptr<IWebService> web, std::string friendUids) :
    QueueableWebEvent(std::move(web), nullptr), _friendUids(std::move(friendUids))
{}

IWebService::Request FriendGiftChipSendEvent::GenerateRequest()
{
    return std::make_shared<FriendGiftChipSendRequest>(_friendUids);
}

void FriendGiftChipSendEvent::OnWebRequestSuccess(FriendGiftChipSendResponse)
{
    // The data of a send is its error, so nullptr here means that it succeeded.
    Report(*this).Then([&] { OnEventSucceeded(); }).Then([&] { OnCompletedWithData.RaiseToAll(nullptr); }).Finish();
}

void FriendGiftChipSendEvent::OnWebRequestFailure(WebError error)
{
    // Made once, so that the event's listeners and the awaiting caller receive the same error
    // object.
    const ErrorPtr failure = std::make_shared<WebError>(error);
    Report(*this).Then([&] { OnEventFailed(failure); }).Then([&] { OnCompletedWithData.RaiseToAll(failure); }).Finish();
}

FriendGiftChipStatusEvent::FriendGiftChipStatusEvent(std::shared_ptr<IWebService> web) :
    QueueableWebEvent(std::move(web), nullptr)
{}

IWebService::Request FriendGiftChipStatusEvent::GenerateRequest()
{
    return std::make_shared<FriendGiftChipStatusRequest>();
}

void FriendGiftChipStatusEvent::OnWebRequestSuccess(FriendGiftChipStatusResponse response)
{
    // Wrapped in an optional so that a status whose counts are all 0 still differs from the empty
    // one raised after a failure.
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
    Report(*this)
        .Then([&] { OnEventFailed(std::make_shared<WebError>(error)); })
        .Then([&] { OnCompletedWithData.RaiseToAll(std::optional<FriendGiftChipStatusModel>()); })
        .Finish();
}

Task<std::optional<FriendGiftChipStatusModel>> FriendGiftChipOperations::FetchStatus()
{
    return RunForData<std::optional<FriendGiftChipStatusModel>>(New<FriendGiftChipStatusEvent>(_web));
}

// Completes with null once the chips are sent, otherwise with the web error.
Task<ErrorPtr> FriendGiftChipOperations::Send(std::string uids)
{
    return RunForData<ErrorPtr>(New<FriendGiftChipSendEvent>(_web, std::move(uids)));
}

// A result of 0 covers a failed request as well as a reply with no chips, so it cannot serve as
// proof of success.
Task<std::int64_t> FriendGiftChipOperations::Collect(std::string uids)
{
    return RunForData<std::int64_t>(New<FriendGiftChipCollectEvent>(_web, std::move(uids)));
}

} // namespace Quadrel::Core
