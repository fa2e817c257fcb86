#pragma once

#include "Core/Remote/Web/Wheel/FortuneWheelPurchaseRequest.h"
#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/Utils/IClearable.h"
#include "Core/Utils/IContextClearable.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class IWebService;
class UserModel;
class ProductsData;
class IEventExecutor;
class ITrackService;
class IRewardedAdService;
class ITimingManager;
class IVipService;
enum class RewardedVideoType : std::int32_t;
enum class RewardedVideoResult : std::int32_t;

/// Keeps the wheel catalogue and the player's wheel state for the app's life, refreshes the state when a server
/// countdown ends, and buys spins with an ad, tickets or a store product.
class FortuneWheelService final : public IFortuneWheelService, public IClearable, public IContextClearable
{
public:
    /// A bought spin should show up in the state within this many refreshes.
    static constexpr int MaxPurchaseRefreshes = 3;
    /// The refresh after a countdown is spread over up to this much more time.
    static constexpr TimeSpan MaxRefreshSpread = TimeSpan::FromSeconds(59);

    struct Services
    {
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<ProductsData> Products;
        std::shared_ptr<IEventExecutor> Executor;
        std::shared_ptr<ITrackService> Tracking;
        std::shared_ptr<IRewardedAdService> RewardedAds;
        std::shared_ptr<ITimingManager> Timing;
        /// Takes the VIP points of a spin bought in the store.
        std::shared_ptr<IVipService> Vip;
        /// The store's purchase of the selected product; none where the store cannot sell.
        std::function<std::shared_ptr<PurchaseFlowEvent>()> MakeInAppPurchase;
        /// Whole seconds, from 1 to `MaxRefreshSpread`.
        std::function<int()> RefreshSpread;
    };

    explicit FortuneWheelService(Services services);
    ~FortuneWheelService() override;

    Event<>& OnUserWheelDataUpdated() override { return _onUserWheelDataUpdated; }
    std::optional<WheelType> FortuneWheelButtonType() const override;
    bool IsIndefinite() const override { return _userData->IsIndefinite; }
    int GetUserSegment(WheelType wheelType) const override;
    int GetUserJoinCount() const override { return _userData->JoinCount; }
    Task<TaskResult<std::shared_ptr<FortuneWheelUserData>>> GetFreshUserData() override;
    TimeSpan SuperWheelRemainingTime() const override { return _userData->SuperWheelEndCountdownNow(); }
    std::vector<WheelPtr> GetAvailableWheels() override;
    std::vector<ClaimableWheel> GetClaimableWheels() const override;
    WheelPtr GetWheel(WheelType wheelType, int segment) const override;
    std::string GetCampaignId() const override;
    Task<TaskResult<ClaimableWheel>> PurchaseWheel(WheelType wheelType, int segment, PriceType priceType) override;
    void KillUserDataRequest() override;
    DefaultWheel GetDefaultWheel() const override { return _userData->DefaultWheel; }
    bool IsFirstWheel() const override { return _userData->IsFirstWheel; }
    void SetIsFirstWheel(bool value) override { _userData->IsFirstWheel = value; }
    bool HasFreeOrSuperWheelAvailable() const override;
    bool HasAnyUnClaimedWheels() const override;
    bool HasAnySuperWheelAvailable() const override;
    bool HasAnyFreeWheelAvailable() const override { return _userData->AdData.has_value(); }
    bool HasAnyWheelAvailable() const override;

    void Clear() override;
    void ContextClear() override;

    const std::shared_ptr<FortuneWheelData>& Catalogue() const { return _wheelData; }
    const std::shared_ptr<FortuneWheelUserData>& UserData() const { return _userData; }

private:
    using UserDataResult = TaskResult<std::shared_ptr<FortuneWheelUserData>>;
    using PurchaseResult = TaskResult<ClaimableWheel>;

    void OnUserDataUpdated();
    void StopCountdownTimer();
    void FetchCatalogue();
    void CompleteFetch(ErrorPtr error);
    void CompletePurchase(PurchaseResult result);
    void FailPurchase(ErrorType type, std::string message);
    void SendPurchaseRequest();
    Task<> RefreshAfterPurchase(bool retry);
    void OnVideoStatusChanged(RewardedVideoType place, RewardedVideoResult result);
    void TrackInAppPurchase(const std::string& transactionId) const;
    static Task<PurchaseResult> Failed(ErrorType type, std::string message);

    Services _services;
    std::shared_ptr<FortuneWheelData> _wheelData = New<FortuneWheelData>();
    std::shared_ptr<FortuneWheelUserData> _userData = New<FortuneWheelUserData>();
    std::optional<TaskCompletionSource<UserDataResult>> _userDataRequest;
    /// Numbers the state requests; the answer of one that was killed or cleared is ignored.
    std::uint64_t _requestCount = 0;
    std::uint64_t _liveRequest = 0;
    std::optional<TaskCompletionSource<PurchaseResult>> _purchase;
    std::shared_ptr<FortuneWheelPurchaseRequest> _lastPurchaseRequest;
    int _refreshRetryCount = 0;
    std::shared_ptr<IDisposable> _countdownTimer;
    Event<> _onUserWheelDataUpdated;

    /// The rewarded videos and the wheel data, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
