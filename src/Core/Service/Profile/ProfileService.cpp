/*
 * Fetches user profiles, caches the replies and lets callers who want the same user share one
 * request. GetProfile answers from the cache, joins a pending request or sends a new one;
 * ReceiveProfile, OnTimeout or CancelAll later ends it. Whichever comes first takes the entry out
 * of _allRequests before it completes the task, so a waiter who asks again at once does not join a
 * finished request.
 */
#include "Core/Service/Profile/ProfileService.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"

#include <utility>

namespace Quadrel::Core {

ProfileService::ProfileService(std::shared_ptr<IRequestService> requestService,
                               std::shared_ptr<ILoadingController> loading,
                               std::shared_ptr<ITimingManager> timingManager,
                               std::shared_ptr<IRemoteLayer> remoteLayer) :
    _requestService(std::move(requestService)), _loadingController(std::move(loading)),
    _timingManager(std::move(timingManager)), _remoteLayer(std::move(remoteLayer))
{
    if (_remoteLayer)
        _subscriptions.Add(_remoteLayer->OnDisconnected(), this, &ProfileService::CancelAll);
}

ProfileService::ProfileService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    ProfileService(locator.Get<IRequestService>(), locator.Get<ILoadingController>(), locator.Get<ITimingManager>(),
                   locator.Get<IRemoteLayer>())
{}

Task<UserProfile> ProfileService::GetProfile(std::int64_t uid, bool isLoadingAnimActive)
{
    _lastRequestedUid = uid;
    // The limit is exclusive: a reply 29 seconds old is served from here, one exactly 30 seconds
    // old is fetched again.
    if (const auto cached = _cachedProfiles.find(uid);
        cached != _cachedProfiles.end() && DateTime::Now() - cached->second.CacheTime < CacheExpiryDuration)
        return Task<UserProfile>::FromResult(cached->second.Profile);
    // A joining caller adds no timeout of its own; the one set by the first caller ends the wait
    // for both.
    if (const auto pending = _allRequests.find(uid); pending != _allRequests.end())
        return pending->second.Completion.GetTask();

    _isLoadingAnimActive = isLoadingAnimActive;
    if (_isLoadingAnimActive && _loadingController)
        _loadingController->Show();
    Request& request = _allRequests[uid];
    const Task<UserProfile> task = request.Completion.GetTask();
    if (_timingManager)
        request.Timeout =
            _timingManager->SetDelayed(RequestTimeout, Weak(this, [this, uid, task] { OnTimeout(uid, task); }));
    // Sent last, so that the entry and its timeout already exist when the reply arrives.
    _requestService->SendFetchUserProfile(std::to_string(uid));
    return task;
}

void ProfileService::OnTimeout(std::int64_t uid, const Task<UserProfile>& task)
{
    const auto pending = _allRequests.find(uid);
    // The task comparison keeps a late timer from cancelling a newer request for the same user.
    if (pending == _allRequests.end() || pending->second.Completion.GetTask() != task)
        return;
    Logger::Warn("[ProfileService]::GetProfile, no profile came for {0}", uid);
    // Copied because erasing the entry destroys the original.
    const auto completion = pending->second.Completion;
    _allRequests.erase(pending);
    HideOverlay();
    completion.TrySetCanceled();
}

void ProfileService::HideOverlay() const
{
    // The overlay of a request that ends without its profile must not stay up.
    if (_isLoadingAnimActive && _loadingController)
        _loadingController->Hide();
}

void ProfileService::ReceiveProfile(UserProfile userProfile)
{
    if (_isLoadingAnimActive && _loadingController)
        _loadingController->Hide();
    const std::int64_t uid = userProfile.Uid;
    // Replies nobody is waiting for are cached as well, and a newer reply restarts the 30 seconds.
    _cachedProfiles.insert_or_assign(uid, CachedProfile{userProfile, DateTime::Now()});
    const auto pending = _allRequests.find(uid);
    if (pending == _allRequests.end())
        return;
    Request request = std::move(pending->second);
    _allRequests.erase(pending);
    if (request.Timeout)
        request.Timeout->Dispose();
    request.Completion.TrySetResult(std::move(userProfile));
}

void ProfileService::CancelAll()
{
    if (!_allRequests.empty())
        HideOverlay();
    // The map is emptied before the loop, so requests that waiters start during it go into a fresh
    // map and are not cancelled with the old ones.
    for (auto& [uid, request] : std::exchange(_allRequests, {})) {
        if (request.Timeout)
            request.Timeout->Dispose();
        request.Completion.TrySetCanceled();
    }
}

// Unlike a dropped connection, which runs CancelAll alone, this also forgets the cached profiles.
void ProfileService::Clear()
{
    _cachedProfiles.clear();
    CancelAll();
}

} // namespace Quadrel::Core
