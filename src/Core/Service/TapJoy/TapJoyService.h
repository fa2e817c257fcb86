#pragma once

#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/Service/TapJoy/ITapJoyTrackHandler.h"
#include "Platform/Sdks/IOfferWallSdk.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class ICampaignService;
class ILocalTrackingService;
class IRewardedAdService;
class ITrackService;
class IWebService;
class ProductsData;
class UserModel;

/// What the privacy-compliance configuration says of a player under the US rules.
struct UsPrivacyStatus
{
    bool IsCcpaUser = false;
    bool IsOptedOut = false;
};

/// The game's one wrapper of the offer-wall SDK: it connects the SDK, names the player to it, hands it the privacy
/// choices, makes the two placements and shows them, and keeps what the web API says of the walls. The server
/// credits the rewards; this service only queues them for the reward popup.
class TapJoyService final : public ITapJoyService, public ITapJoyTrackHandler, public IDisposable
{
public:
    static constexpr std::string_view UsPrivacyCcpaOptedInValue = "1YNN";
    static constexpr std::string_view UsPrivacyCcpaOptedOutValue = "1YYN";
    static constexpr std::string_view UsPrivacyNotCcpaUserValue = "1---";
    /// A status fetch is skipped when the last went out at most this long ago, unless forced.
    static constexpr TimeSpan StatusRefresh = TimeSpan::FromSeconds(59);

    struct Services
    {
        std::shared_ptr<Platform::IOfferWallSdk> Sdk;
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<ProductsData> Products;
        std::shared_ptr<ITrackService> Tracking;
        std::shared_ptr<ILocalTrackingService> Pages;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IRewardedAdService> RewardedAds;
        std::shared_ptr<ICampaignService> Campaigns;
        /// The player's maker id, which names the player to the SDK.
        std::function<std::int64_t()> MakerId;
        /// The US privacy state, when the privacy configuration has one.
        std::function<Task<std::optional<UsPrivacyStatus>>()> UsPrivacy;
        std::string SdkKey;
    };

    explicit TapJoyService(Services services);
    ~TapJoyService() override;

    Event<>& OnConnectionSuccess() override { return _onConnectionSuccess; }
    Event<>& OnConnectionFailed() override { return _onConnectionFailed; }
    Event<bool>& OnTapJoyServiceStatus() override { return _onStatus; }
    bool IsConnected() const override { return _s.Sdk && _s.Sdk->IsConnected(); }
    bool IsTapJoySdkInitialized() const override { return _isSdkInitialized; }
    void SetTapJoySdkInitialized(bool initialized) override { _isSdkInitialized = initialized; }
    bool IsChipOfferActive() const override { return IsActive(TapJoy::PlacementType::ChipsOfferWall); }
    bool IsTicketOfferActive() const override { return IsActive(TapJoy::PlacementType::TicketsOfferWall); }
    bool HasUnclaimedReward() const override { return !_rewards.empty(); }
    ITapJoyTrackHandler& TrackHandler() override { return *this; }
    TapjoyPromoCurrencyType PromoCurrencyType() const override { return _promoCurrencyType; }
    std::int32_t Multiplier() const override { return _multiplier; }
    std::map<std::string, std::int64_t> Rewards() const override;
    void Connect() override;
    void OnSdkObjectCreated() override;
    void ShowContent(TapJoy::PlacementType placementType, ContentShown onContentShown,
                     std::function<void()> onContentDismissed) override;
    void AddRewards(std::int64_t totalChip, std::int64_t totalDiamond) override;
    void SetOpenStatus(bool isChipOpen, bool isTicketOpen) override;
    void SetCampaign(TapjoyPromoCurrencyType currencyType, std::int32_t multiplier) override;
    Task<std::pair<TapjoyPromoCurrencyType, std::int32_t>> CheckForTapJoyCampaign() override;
    std::vector<std::pair<Currency, std::int64_t>> ClaimRewards() override;
    Task<bool> GetTapJoyStatusData(bool isForcedUpdate) override;

    void TrackSeenEvent(TapJoy::PlacementType placementType) override;
    void TrackClickedEvent(TapJoy::PlacementType placementType) override;
    void TrackCompletedEvent(TapJoy::PlacementType placementType, const std::string& currency,
                             const std::string& amount, const std::string& taskInfo) override;
    void TrackFailEvent(TapJoy::PlacementType placementType, const std::string& currency, const std::string& amount,
                        const std::string& failReason, const std::string& taskInfo) override;
    void TrackOpenedEvent(TapJoy::PlacementType placementType, bool isParentPath) override;
    void TrackOpeningFailed(TapJoy::PlacementType placementType, const std::string& failReason) override;

    void Dispose() override;

private:
    bool IsActive(TapJoy::PlacementType type) const;
    void OnConnectSuccess();
    void OnConnectFailure(int code, const std::string& message);
    void ReportConnectionFailure();
    void SetUsPrivacy();
    void SetUserConsent(GdprStatus status);
    void OnContentReady(const std::string& placement);
    void Log(std::string_view operation, const std::string& message) const;
    void Track(std::string kingdom, std::string phylum, std::string className, std::string family,
               std::string attribute) const;
    std::string ClassOf(TapJoy::PlacementType type, bool parentPath = true) const;

    Services _s;
    Event<> _onConnectionSuccess;
    Event<> _onConnectionFailed;
    Event<bool> _onStatus;
    bool _isSdkInitialized = false;
    bool _hasConnectionFailed = false;
    bool _sdkSubscribed = false;
    /// The SDK object's callbacks, from its creation until the service is disposed.
    Runtime::Subscriptions _sdkEvents;
    Runtime::Subscriptions _consentAvailable;
    TapjoyPromoCurrencyType _promoCurrencyType = TapjoyPromoCurrencyType::None;
    std::int32_t _multiplier = 0;
    ContentShown _onContentShown;
    std::function<void()> _onContentDismissed;
    std::string _uniqueId;
    std::int64_t _lastSendTime = 0;
    std::optional<TaskCompletionSource<bool>> _tapJoyStatusTcs;
    std::optional<TaskCompletionSource<std::pair<TapjoyPromoCurrencyType, std::int32_t>>> _campaignPopupRequest;
    std::deque<std::pair<std::string, std::int64_t>> _rewards;
    std::map<TapJoy::PlacementType, std::string> _placementsDict;
    std::vector<TapJoy::PlacementType> _activePlacements;

    /// The products and the campaign locations, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
