#pragma once

#include "Core/Service/Profile/IProfileService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <map>
#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class ILoadingController;
class IRemoteLayer;
class IRequestService;
class ITimingManager;

/// Profiles by user id: a reply is kept for 30 seconds, and one request per user id is in flight at a time. A request
/// whose reply is lost ends, cancelled, on a dropped connection or 15 seconds on, so that the next one is sent.
class ProfileService final : public IProfileService, public IClearable
{
public:
    static constexpr TimeSpan CacheExpiryDuration = TimeSpan::FromSeconds(30);
    static constexpr TimeSpan RequestTimeout = TimeSpan::FromSeconds(15);

    ProfileService(std::shared_ptr<IRequestService> requestService, std::shared_ptr<ILoadingController> loading,
                   std::shared_ptr<ITimingManager> timingManager, std::shared_ptr<IRemoteLayer> remoteLayer);
    explicit ProfileService(const Pellacor::ServiceLocating::IServiceLocator& locator);

    Task<UserProfile> GetProfile(std::int64_t uid, bool isLoadingAnimActive) override;
    void ReceiveProfile(UserProfile userProfile) override;
    std::int64_t LastRequestedUid() const override { return _lastRequestedUid; }
    void SetLastRequestedId(std::int64_t senderId) override { _lastRequestedUid = senderId; }

    void Clear() override;

private:
    struct CachedProfile
    {
        UserProfile Profile;
        DateTime CacheTime;
    };

    struct Request
    {
        TaskCompletionSource<UserProfile> Completion;
        std::shared_ptr<IDisposable> Timeout;
    };

    void HideOverlay() const;
    void CancelAll();
    void OnTimeout(std::int64_t uid, const Task<UserProfile>& task);

    std::shared_ptr<IRequestService> _requestService;
    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<ITimingManager> _timingManager;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::map<std::int64_t, CachedProfile> _cachedProfiles;
    std::map<std::int64_t, Request> _allRequests;
    bool _isLoadingAnimActive = false;
    std::int64_t _lastRequestedUid = 0;

    /// The connection's drop, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
