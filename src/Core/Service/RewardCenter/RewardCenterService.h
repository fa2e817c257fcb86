#pragma once

#include "Core/Model/RewardCenter/RewardCenterProgressModel.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <optional>
#include <string>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IWebService;
class IUserFeatureService;
class IPrefs;
class IPushNotificationService;
class SettingsModel;
class Timer;
class RewardCenterStickyItemNotificationCenter;
class RewardCenterNextAdItemNotificationCenter;
class RewardCenterStageCountdownNotificationCenter;

/// Owns the reward-center ladder of the signed-in player: fetches it, sends the progress operations, re-fetches
/// when the ladder restarts, ends the sticky reward's rest, mirrors the experience booster onto its steps and keeps
/// the three reward-center reminders scheduled.
class RewardCenterService final : public IRewardCenterService, public IClearable
{
public:
    static constexpr const char* LastWatchedVideoAdTimeKeyFormat = "PrefKeyRewardCenterLastWatchedVideoAdTimeKey_{0}";
    /// The timers fire this long after their time, so the server has surely moved on.
    static constexpr TimeSpan TimerMargin = TimeSpan::FromSeconds(2);
    /// The next ad reward is ready this long after the last video.
    static constexpr TimeSpan NextAdDelay = TimeSpan::FromMinutes(120);

    struct Services
    {
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<IUserFeatureService> UserFeatures;
        std::shared_ptr<IPrefs> Prefs;
        std::shared_ptr<IPushNotificationService> Notifications;
        std::shared_ptr<SettingsModel> Settings;
    };

    explicit RewardCenterService(Services services);
    explicit RewardCenterService(const Pellacor::ServiceLocating::IServiceLocator& locator);
    ~RewardCenterService() override;

    Event<>& OnStepUpdated() override { return _onStepUpdated; }
    Event<>& OnExpBoostUpdated() override { return _onExpBoostUpdated; }
    Event<>& OnStageCountdownFinished() override { return _onStageCountdownFinished; }
    Event<>& OnStickyItemCountdownFinished() override { return _onStickyItemCountdownFinished; }

    std::shared_ptr<RewardCenterModel> GetRewardCenterModel() const override { return _model; }
    void SetLoginData(const ExtendedLoginData& loginData) override;
    Task<bool> InitializeDataAsync() override;
    Task<bool> SendCompleteStickyRewardRequest() override;
    Task<bool> SendCompleteStepAndGetRewardRequest() override;
    Task<bool> SendProceedToNextStageRequest() override;
    bool HasAnyClaimableReward() const override;
    bool IsInitialized() const override { return _isInitialized; }
    void SetInitialized(bool value) override { _isInitialized = value; }

    /// Sign-out: forgets the player's ladder and the preference key; waiting operations end.
    void Clear() override;

    const std::shared_ptr<Timer>& StageCountdownTimer() const { return _stageCountdownTimer; }
    const std::shared_ptr<Timer>& StickyItemCountdownTimer() const { return _stickyItemCountdownTimer; }

private:
    struct FetchOutcome
    {
        std::optional<std::string> Error;
        std::shared_ptr<RewardCenterModel> Model;
    };
    struct ProgressOutcome
    {
        std::optional<std::string> Error;
        std::optional<RewardCenterProgressModel> Progress;
    };

    Task<FetchOutcome> Fetch();
    Task<ProgressOutcome> Progress(RewardCenterProgressEndpointType endpoint, std::int32_t configId);
    Task<bool> SendProgressRequest(RewardCenterProgressEndpointType endpoint, bool storesWatchedTime);
    Task<bool> ApplyProgressModel(RewardCenterProgressModel progress);
    Task<bool> ApplyAdditionalInfoToModel(bool refetchFeatures);
    void ApplyExpBoostFeatureToModel();
    void OnGameFeaturesUpdated();
    void AdjustStageCountdownTimer();
    void AdjustStickyItemTimer();
    void SetOrUpdateNotifications();
    void ClearNotifications();
    /// Drops the ladder, ends what waits on it and stops the timers; the preference key stays.
    void ClearState();
    Task<> RefetchAfterRestart();

    Services _services;
    /// Counts the sign-outs: an answer to a call sent before one belongs to the player who left.
    std::uint64_t _session = 0;
    std::shared_ptr<RewardCenterModel> _model;
    bool _isInitialized = false;
    std::string _lastWatchedVideoAdTimeKey;
    DateTime _lastWatchedVideoAdTimeValue = DateTime::MinValue();
    std::optional<TaskCompletionSource<bool>> _expBoostFeatureAppliedTcs;
    std::optional<TaskCompletionSource<bool>> _gameFeaturesReadyTcs;
    std::shared_ptr<Timer> _stageCountdownTimer;
    std::shared_ptr<Timer> _stickyItemCountdownTimer;
    std::shared_ptr<RewardCenterStickyItemNotificationCenter> _stickyItemNotificationCenter;
    std::shared_ptr<RewardCenterNextAdItemNotificationCenter> _nextAdItemNotificationCenter;
    std::shared_ptr<RewardCenterStageCountdownNotificationCenter> _stageCountdownNotificationCenter;
    Event<> _onStepUpdated;
    Event<> _onExpBoostUpdated;
    Event<> _onStageCountdownFinished;
    Event<> _onStickyItemCountdownFinished;

    /// The game features, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
