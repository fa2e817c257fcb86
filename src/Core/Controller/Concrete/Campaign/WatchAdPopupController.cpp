/*
 * Offers a rewarded ad and pays out once it has been watched. CanShow also fills _activeModel,
 * which the view, the tracking and the claim read later, so it has to run before the view loads. A
 * press starts the ad or, with none available, puts up the loading indicator with a timeout.
 * OnVideoStatusChanged turns the first Rewarded status into a Claim, which hides the popup whether
 * or not it succeeds. The opt-out is only remembered when toggled and is stored when the view
 * unloads.
 */
#include "Core/Controller/Concrete/Campaign/WatchAdPopupController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

// This is a span of 24 hours from the stored time, not the calendar day: opting out at 20:00 lasts
// until 20:00 the next day.
constexpr TimeSpan DoNotShowFor = TimeSpan::FromHours(24);

/// The popup comes after a game: "watch_ad_popup" and the name of that source.
std::string PopupPhylum()
{
    return Runtime::Format("{0}:{1}", "watch_ad_popup", "AfterGame");
}

} // namespace

// Watch and earn

WatchAdPopupController::WatchAdPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               const std::shared_ptr<IControllerListener>& owner,
                                               CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _prefs(serviceLocator->Get<IPrefs>()), _rewardedAds(serviceLocator->Get<IRewardedAdService>()),
    _tracking(serviceLocator->Get<ITrackService>()), _user(serviceLocator->Get<UserModel>()),
    _localTracking(serviceLocator->Get<ILocalTrackingService>()), _loading(serviceLocator->Get<ILoadingController>()),
    _popups(serviceLocator->Get<IBasicPopupManager>()), _session(serviceLocator->Get<ISessionService>()),
    _friends(serviceLocator->Get<IFriendsManager>())
{
    ViewName = Core::ViewName::WatchAdPopupView;
}

std::string WatchAdPopupController::PrefKey() const
{
    // The user id is part of the key, so accounts sharing a device keep separate opt-outs. Without
    // a user or an id that part is blank.
    return Runtime::Format(DoNotShowForTodayKey, _user ? _user->UserId.value_or("") : "");
}

bool WatchAdPopupController::FollowsAnExhaustedSendAndCollect() const
{
    // In this case CanShow ignores a stored opt-out, and OnViewLoaded hides the opt-out button to
    // match.
    return _campaign && _campaign->PreviousCampaignId == CampaignId::SendAndCollectChipsCampaign && _friends &&
           _friends->HasConsumedAllCollectAndSend();
}

bool WatchAdPopupController::CanShow()
{
    // The first failing check ends the method, so _activeModel is refreshed only once the
    // campaign, the opt-out and the ad availability have all passed.
    if (!_campaign || !_campaign->CanShow()) {
        Logger::Info("[WatchAdPopupController]::CanShow Campaign not available");
        return false;
    }
    if (!FollowsAnExhaustedSendAndCollect()) {
        const std::int64_t stored = _prefs ? _prefs->GetLong(PrefKey(), 0) : 0;
        // A missing preference reads as 0, and 0 or less means that no opt-out is stored.
        _doNotShowForTodayClickTime = stored <= 0 ? DateTime::MinValue() : DateTime::FromUnixSeconds(stored);
        // An opt-out stored 23 hours ago still blocks the popup; at exactly 24 hours it no longer
        // does.
        if (stored > 0 && DateTime::UtcNow() - _doNotShowForTodayClickTime < DoNotShowFor) {
            Logger::Info("[WatchAdPopupController]::CanShow :: Do not show toggle clicked in last 24 hours");
            return false;
        }
    }
    if (!_rewardedAds || !_rewardedAds->IsRewardedAdAvailable(_adFunnelId)) {
        Logger::Info("[WatchAdPopupController]::CanShow RewardedAd is not available");
        return false;
    }
    // The rules are written straight into _activeModel, where they stay for the rest of the
    // popup's life.
    if (!_rewardedAds->TryGetRewardedRulesByPlace(RewardedVideoType::WatchAdPopup, _activeModel)) {
        Logger::Info("[WatchAdPopupController]::CanShow not intended to show!");
        return false;
    }
    // An active rule that still has seconds to run down is not satisfied yet.
    const bool satisfied = _activeModel.UntilSeconds == 0 && _activeModel.IsActive;
    const std::int32_t played = _session ? _session->PlayedGameCountInToday() : 0;
    Logger::Info("[WatchAdPopupController]::CanShow {0}, Count: {1}, IsRuleSatisfy: {2}", _activeModel.ToString(),
                 played, satisfied);
    // The comparison is strict: the count of games played today must exceed the constant, not just
    // reach it.
    return satisfied && played > GamesBeforeThePopup;
}

Task<std::optional<ViewData>> WatchAdPopupController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IWatchAdPopupView>(Core::ViewName::WatchAdPopupView);
    if (const auto view = As<IWatchAdPopupView>(data.View.Lock()))
        view->SetListener(Handle<IWatchAdPopupListener>(this));
    co_return data;
}

void WatchAdPopupController::OnViewLoaded()
{
    _isButtonClicked = false;
    if (_rewardedAds) {
        // The answer is not used here. The call is passed _adFunnelId, which the "see" event below
        // reports, so it comes before the tracking.
        _rewardedAds->IsRewardedAdAvailable(_adFunnelId);
        WhileLoaded.Add(_rewardedAds->OnVideoStatusChanged(), this, &WatchAdPopupController::OnVideoStatusChanged);
    }
    const auto view = ViewAs<IWatchAdPopupView>();
    if (view)
        view->SetAdmobModel(_activeModel);
    TrackPlacement("see", _activeModel.RewardedAmount);
    _hasRewarded = false;
    if (view && FollowsAnExhaustedSendAndCollect())
        view->HideDoNotShowButton();
}

void WatchAdPopupController::OnWatchAdButtonPressed()
{
    const auto pin = Self(this);
    // Further presses are ignored until a video status or the timeout releases the button.
    if (_isButtonClicked || !_rewardedAds)
        return;
    _isButtonClicked = true;
    TrackPlacement("click", _activeModel.RewardedAmount);
    // Availability is asked again because it can have changed since CanShow, and the answer goes
    // into the click report either way.
    const bool available = _rewardedAds->IsRewardedAdAvailable(_adFunnelId);
    _rewardedAds->SendRewardedAdClicked(std::string(EnumName(RewardedVideoType::WatchAdPopup)) +
                                            (available ? ":available" : ":not_available"),
                                        "", _adFunnelId.value_or(""));
    if (!available) {
        // Marks a press that is waiting for an ad, so that the timeout knows there is something to
        // tell the player.
        _rewardedVideoRequested = true;
        if (_loading)
            _loading->ShowWithTimeout(RewardedVideoTimeoutSeconds, Weak(this, [this] { OnRewardedVideoTimeout(); }));
        return;
    }
    // This indicator has no timeout; the next status change for this popup's ad type hides it.
    if (_loading)
        _loading->Show();
    _rewardedAds->ShowRewardedAd(RewardedVideoType::WatchAdPopup);
    TrackClick("ad_watch", "");
}

void WatchAdPopupController::OnRewardedVideoTimeout()
{
    // The button is released first, so the player can try again. Clearing the request flag in the
    // check below limits the message to one per waiting press.
    _isButtonClicked = false;
    if (!std::exchange(_rewardedVideoRequested, false))
        return;
    Logger::Info("[WatchAdPopupController] Rewarded Video Timeout");
    ShowCheckMessage(_popups, Util::Localized("video_not_ready_message"));
}

void WatchAdPopupController::OnVideoStatusChanged(RewardedVideoType type, RewardedVideoResult state)
{
    // Statuses of other ad types are not this popup's concern. During a claim, a late status would
    // release the button and hide the claim's loading indicator.
    if (type != RewardedVideoType::WatchAdPopup || _claiming)
        return;
    _isButtonClicked = false;
    if (_loading)
        _loading->Hide();
    // A repeated Rewarded status must not claim twice; the flag is reset when the view loads and
    // unloads.
    if (state == RewardedVideoResult::Rewarded && !_hasRewarded) {
        _hasRewarded = true;
        // The claim serves this press to its end.
        _isButtonClicked = true;
        Logger::Info("[WatchAdPopupController]::OnVideoStatusChange Rewarded");
        // The indicator was hidden just above for the ad itself and comes back to cover the claim.
        if (_loading)
            _loading->Show();
        Claim().Forget();
    } else if (state == RewardedVideoResult::Playing) {
        TrackPlacement("ad_start", 0);
    }
}

Task<> WatchAdPopupController::Claim()
{
    const auto pin = Self(this);
    // Works on a copy, because OnViewUnloadStarted clears _activeModel and can run while the claim
    // is awaited.
    const RewardedPlaceAdRules rules = _activeModel;
    std::optional<AdClaimResult> result;
    _claiming = true;
    // A failed request must not end the coroutine here: _claiming would stay set, and the
    // indicator and the popup would stay up. The result then remains empty and the fly-in is
    // skipped.
    try {
        result = co_await _rewardedAds->RequestClaimAd(rules.AdTypeStr);
    } catch (const std::exception& failure) {
        Logger::Warn("[WatchAdPopupController] the claim failed: {0}", failure.what());
    }
    _claiming = false;
    // The fly-in is registered before Hide so that it follows the close. Its amount comes from the
    // copied rules, and a currency other than chips is played as tickets.
    if (result && result->IsSuccess && CurrencyAnimationService)
        SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(
            rules.Currency == RewardedAdCurrency::Chip ? Currency::Chip : Currency::Ticket, rules.RewardedAmount));
    if (_loading)
        _loading->Hide();
    Hide().Forget();
    if (_rewardedAds)
        _rewardedAds->RequestAdStatusAsync().Forget();
}

void WatchAdPopupController::OnDoNotShowAgainTogglePressed(bool isActive)
{
    Logger::Info("[WatchAdPopupController]::OnDoNotShowAgainTogglePressed : {0}", isActive);
    // Nothing is stored yet, so switching the toggle back off before closing leaves no opt-out.
    _doNotShowForTodaySelected = isActive;
}

void WatchAdPopupController::OnClosed()
{
    const auto pin = Self(this);
    Hide().Forget();
    TrackClick("close", _adFunnelId.value_or(""));
}

void WatchAdPopupController::OnViewUnloadStarted()
{
    // The opt-out is handled here rather than in OnClosed, so it also counts when the popup closes
    // after a claim.
    if (_doNotShowForTodaySelected) {
        Logger::Info("[WatchAdPopupController]::OnViewUnloadStarted - do not show for today selected and closed");
        _doNotShowForTodayClickTime = DateTime::UtcNow();
        if (_prefs) {
            // Written in Unix seconds under the same key that CanShow reads.
            _prefs->SetLong(PrefKey(), _doNotShowForTodayClickTime.ToUnixSeconds());
            _prefs->Save();
        }
        // Has to come before _activeModel is cleared below, or the event would lose the reward
        // amount.
        TrackPlacement("opt_out", _activeModel.RewardedAmount);
    }
    // Clears what belongs to this showing, so that a later one starts without an old rule, toggle
    // or reward.
    _activeModel = {};
    _doNotShowForTodaySelected = false;
    _hasRewarded = false;
    if (_loading)
        _loading->Hide();
}

void WatchAdPopupController::TrackPlacement(const std::string& family, std::int64_t value) const
{
    if (!_tracking)
        return;
    // "see", "click" and "opt_out" carry the reward amount as Value; "ad_start" carries 0.
    _tracking->Track({.Counter = "ad_placement_performance",
                      .Kingdom = "rewarded",
                      .Phylum = PopupPhylum(),
                      .Class = "",
                      .Family = family,
                      .Genus = _user ? _user->Genus() : "",
                      .Value = value,
                      .Attribute = _adFunnelId.value_or("")});
}

void WatchAdPopupController::TrackClick(const std::string& className, const std::string& attribute) const
{
    if (!_tracking)
        return;
    // Kingdom is the parent path here, where the placement events send a fixed word; it is empty
    // when no path is known.
    _tracking->Track({.Counter = "click",
                      .Kingdom = _localTracking ? _localTracking->GetParentPath().value_or("") : "",
                      .Phylum = PopupPhylum(),
                      .Class = className,
                      .Family = "",
                      .Genus = _user ? _user->Genus() : "",
                      .Value = _activeModel.RewardedAmount,
                      .Attribute = attribute});
}

} // namespace Quadrel::Core
