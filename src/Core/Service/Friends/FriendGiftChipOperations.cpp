/*
 * Each call gets a new event object whose data callback completes a task, so results are not
 * shared between calls. A failed fetch or send still arrives as an ordinary result: an empty
 * status or an error pointer.
 */
#include "Core/Service/Friends/FriendGiftChipOperations.h"

#include "Core/Service/Friends/FriendGiftChipCollectEvent.h"
#include "Core/Service/Friends/FriendGiftChipSendEvent.h"
#include "Core/Service/Friends/FriendGiftChipStatusEvent.h"

namespace Quadrel::Core {

namespace {

/// Runs an operation and completes with what it hands on; the operation holds itself until it has reported.
template <class T, class Operation> Task<T> RunForData(std::shared_ptr<Operation> operation)
{
    TaskCompletionSource<T> completion;
    // The listener is added before Execute, since data raised with nobody listening would be lost
    // and the task would never complete.
    operation->OnCompletedWithData.AddForEventLifetime([completion](const T& data) { completion.TrySetResult(data); });
    operation->Execute();
    return completion.GetTask();
}

} // namespace

Task<std::optional<FriendGiftChipStatusModel>> FriendGiftChipOperations::FetchStatus()
{
    return RunForData<std::optional<FriendGiftChipStatusModel>>(New<FriendGiftChipStatusEvent>(_web));
}

Task<ErrorPtr> FriendGiftChipOperations::Send(std::string uids)
{
    return RunForData<ErrorPtr>(New<FriendGiftChipSendEvent>(_web, std::move(uids)));
}

Task<std::int64_t> FriendGiftChipOperations::Collect(std::string uids)
{
    return RunForData<std::int64_t>(New<FriendGiftChipCollectEvent>(_web, std::move(uids)));
}

} // namespace Quadrel::Core
