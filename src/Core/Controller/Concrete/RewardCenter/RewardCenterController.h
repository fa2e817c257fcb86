#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/PriorityEventExecutor.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterView.h"
#include "Runtime/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IAudioController;
class IBasicPopupManager;
class ICurrencyAnimationService;
class IRewardCenterService;
class IRewardedAdService;
class ITrackService;
class IVipService;
class StoreData;
class UserModel;
struct AnalyticsEvent;
struct UserVipInfo;
struct VipProgress;

/// The key under which the menu registers the reward center.
class IRewardCenterController : public virtual Object
{};

/// The reward center screen: a press on a step runs its rewarded ad (none for a stage fee), the server's step, the
/// reward's fly-in and the redraw, one claim at a time behind an input blocker; a fee the player's tickets do not
/// cover sends the player to the store's tickets. The service's timers redraw the screen once any claim has ended.
/// Closed during a claim, the claim still ends on the server and flies its reward in; only the screen is gone.
class RewardCenterController final : public DisposableBaseController<>,
                                     public IRewardCenterController,
                                     public IRewardCenterListener,
                                     public IBackButtonClickable,
                                     public ITrackable
{
public:
    static constexpr TimeSpan RewardedVideoTimeout = TimeSpan::FromSeconds(7);
    /// Refreshes run after every queued claim step.
    static constexpr int RefreshPriority = 2'147'483'647;

    RewardCenterController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsSuperior() const override { return true; }
    std::string TrackingName() const override { return "reward_center"; }

    void OnCloseButtonPressed() override;
    void OnActionButtonPressed(const RewardCenterStageStepModel& stepModel,
                               RewardCenterItemActionType itemActionType) override;
    void PlaySound(AudioClipType soundType) override;
    void OnAndroidBack() override { OnCloseButtonPressed(); }

    /// A claim is under way: from the press to the end of its redraw, or to its failure.
    bool IsClaiming() const { return _claiming; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    Task<> Press(RewardCenterStageStepModel step, RewardCenterItemActionType action);
    Task<RewardedVideoResult> WaitForRewardedAd();
    void OnVideoStatusChanged(RewardedVideoType type, RewardedVideoResult state);
    void OnRewardedVideoTimeout();
    void ProcessAction(const RewardCenterStageStepModel& step, RewardCenterItemActionType action);
    Task<> Verify(RewardCenterStageStepModel step, RewardCenterItemActionType action);
    Task<> PlayReward(RewardCenterStageStepModel step);
    Task<> Redraw(RewardCenterStageStepModel step);
    void ForceUpdateView();
    void OnUserProgress(UserVipInfo info, bool levelUp, std::optional<VipProgress> before,
                        std::optional<VipProgress> after);
    void OpenStoreForTickets();
    void EndClaim();
    void SetBlocker(bool isActive) const;
    void ShowMessage(const std::string& term) const;

    void Track(AnalyticsEvent event) const;
    void TrackLobbySeen() const;
    void TrackStep(const std::string& kingdom, const RewardCenterStageStepModel& step) const;
    void TrackTierUpgrade(const std::string& kind, std::int32_t stage) const;
    void TrackTierUpgradeView() const;
    void TrackAdPlacement(const std::string& family) const;
    std::string Rests() const;
    RewardCenterStageStepModel TrackedStep() const;

    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<IVipService> _vipService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<IAudioController> _audioController;
    std::shared_ptr<IRewardCenterService> _rewardCenterService;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimationService;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<IRewardedAdService> _rewardedAdService;
    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<StoreData> _storeData;
    std::shared_ptr<PriorityEventExecutor> _localEventExecutor = New<PriorityEventExecutor>();
    RewardCenterStageStepModel _lastProcessedStepModel;
    std::optional<TaskCompletionSource<RewardedVideoResult>> _showRewardedAdTcs;
    std::optional<std::string> _adFunnelId;
    bool _rewardedVideoRequested = false;
    bool _claiming = false;
};

} // namespace Quadrel::Core
