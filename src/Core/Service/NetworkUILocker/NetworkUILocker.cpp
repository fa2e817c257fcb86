#include "Core/Service/NetworkUILocker/NetworkUILocker.h"

#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"

#include <algorithm>

namespace Quadrel::Core {

const std::map<int, std::vector<int>>& NetworkUILocker::RequestResponseSync()
{
    static const std::map<int, std::vector<int>> sync{
        {1001, {1001}}, {1018, {1018}}, {1004, {1004}}, {1002, {1002}}, {1020, {1004, 1002}}, {1009, {1009}},
        {4101, {4101}}, {4102, {4102}}, {5001, {5001}}, {5003, {5003}}, {1050, {1050}},
    };
    return sync;
}

NetworkUILocker::NetworkUILocker(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator) :
    _serviceLocator(std::move(serviceLocator))
{
    if (_serviceLocator)
        _timingManager = _serviceLocator->Get<ITimingManager>();
}

std::shared_ptr<ILoadingController> NetworkUILocker::LoadingController() const
{
    return _serviceLocator ? _serviceLocator->Get<ILoadingController>() : nullptr;
}

void NetworkUILocker::SetRequest(int requestCommand)
{
    if (_awaitingRequest)
        return;
    const auto& sync = RequestResponseSync();
    const auto entry = sync.find(requestCommand);
    if (entry == sync.end())
        return;
    _awaitingRequest = AwaitingRequest{entry->second};
    if (const auto loading = LoadingController())
        loading->Show();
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

void NetworkUILocker::Release()
{
    _awaitingRequest.reset();
    if (const auto loading = LoadingController())
        loading->Hide();
}

} // namespace Quadrel::Core
