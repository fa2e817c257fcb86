/*
 * Puts up the loading overlay for listed requests and takes it down through Release, which a
 * matching reply, ForceClose or the timeout can reach. The optional awaiting request is the lock
 * itself: while it is set, further requests are ignored. A running request count ties each timeout
 * to the wait that started it.
 */
#include "Core/Service/NetworkUILocker/NetworkUILocker.h"

#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"

#include <algorithm>

namespace Quadrel::Core {

// Several replies may be listed for one request, and the first to arrive ends the wait: QuickPlay
// is released by either CreateTable or JoinGame.
const std::map<int, std::vector<int>>& NetworkUILocker::RequestResponseSync()
{
    static const std::map<int, std::vector<int>> sync{
        {MessageId::JoinRoom, {MessageId::JoinRoom}},
        {MessageId::LeaveRoom, {MessageId::LeaveRoom}},
        {MessageId::CreateTable, {MessageId::CreateTable}},
        {MessageId::JoinGame, {MessageId::JoinGame}},
        {MessageId::QuickPlay, {MessageId::CreateTable, MessageId::JoinGame}},
        {MessageId::ReturnToRoom, {MessageId::ReturnToRoom}},
        {MessageId::VedozoEnter, {MessageId::VedozoEnter}},
        {MessageId::VedozoStart, {MessageId::VedozoStart}},
        {MessageId::VuredEnter, {MessageId::VuredEnter}},
        {MessageId::VuredLeave, {MessageId::VuredLeave}},
        {MessageId::WeeklyLeaderboard, {MessageId::WeeklyLeaderboard}},
    };
    return sync;
}

NetworkUILocker::NetworkUILocker(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator) :
    _serviceLocator(std::move(serviceLocator))
{
    if (_serviceLocator)
        _timingManager = _serviceLocator->Get<ITimingManager>();
}

// Looked up at each use, unlike the timing manager, which is fetched once in the constructor. A
// null result means that the wait is tracked without an overlay.
std::shared_ptr<ILoadingController> NetworkUILocker::LoadingController() const
{
    return _serviceLocator ? _serviceLocator->Get<ILoadingController>() : nullptr;
}

void NetworkUILocker::SetRequest(int requestCommand)
{
    // A second request neither replaces the awaited replies nor extends the timeout of the first.
    if (_awaitingRequest)
        return;
    const auto& sync = RequestResponseSync();
    const auto entry = sync.find(requestCommand);
    if (entry == sync.end())
        return;
    _awaitingRequest = AwaitingRequest{entry->second};
    if (const auto loading = LoadingController())
        loading->Show();
    // Numbers the wait. If wait 1 starts at 0 s and is released at 3 s, and wait 2 starts at 5 s,
    // the timer firing at 10 s holds 1 while the count is 2, so it leaves wait 2 alone until its
    // own timer at 15 s.
    const int count = ++_requestCount;
    if (!_timingManager)
        return;
    // Never cancelled: the delay of a wait that a reply released hides the overlay again unless a newer wait began.
    _timingManager->SetDelayed(WaitTimeout, Weak(this, [this, count] {
                                   if (_requestCount == count)
                                       Release();
                               }));
}

void NetworkUILocker::SetResponse(int responseCommand)
{
    if (_awaitingRequest &&
        std::ranges::find(_awaitingRequest->Responses, responseCommand) != _awaitingRequest->Responses.end())
        Release();
}

void NetworkUILocker::ForceClose()
{
    Release();
}

// Can be called with no wait open; the overlay is then still told to hide.
void NetworkUILocker::Release()
{
    _awaitingRequest.reset();
    if (const auto loading = LoadingController())
        loading->Hide();
}

} // namespace Quadrel::Core
