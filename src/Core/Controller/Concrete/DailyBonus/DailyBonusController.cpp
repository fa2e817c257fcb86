/*
 * Runs the daily bonus popup from the queue's question whether it may show to the claim that
 * closes it. Show skips a bonus that cannot be taken yet; otherwise the view is loaded, given this
 * controller as listener and filled from the service's data. A plain claim sends its request at
 * once, while a claim with an ad waits for the video's result. Both end in OnClaimAnswered, which
 * either reports an error and closes, or shows the prize and closes when the player confirms it.
 */
#include "Core/Controller/Concrete/DailyBonus/DailyBonusController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Store/IPurchaseFlowFactory.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/UserFeatures/IUserFeatureService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/IEventExecutor.h"
#include "Core/Utils/Util.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

/// The active offer's multiplier; 0 without an active offer.
std::int32_t ActiveMultiplier(const std::optional<DailyBonusExtraChipOffer>& offer)
{
    // The 0 has two readers: the view config shows it as no multiplier, and the tracking string
    // writes it in its last position.
    return offer && offer->IsActive ? offer->OfferInfo.Multiplier : 0;
}

// Shows a one-button message above the rest. Without a popup manager neither the message nor
// onCheck happens, so work that must run in any case does not belong in onCheck.
void ShowCheckPopup(IBasicPopupManager* popups, std::string message, std::function<void()> onCheck = {})
{
    if (!popups)
        return;
    popups->CreateBasicPopup(BasicPopupModel::Builder()
                                 .SetMessage(std::move(message))
                                 .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check,
                                                                  .ButtonAction = std::move(onCheck),
                                                                  .IsDisposableOnAction = true})
                                 .WithOnTop()
                                 .Build(),
                             false);
}

} // namespace

// Pure function of its two arguments. With an offer of multiplier 3 in the total, a raw total of
// 3000 is shown as 1000 next to a 3. When the total does not hold the offer, the raw total goes
// through unchanged and the multiplier stays 0, even if an offer is active.
DailyBonusViewConfig MakeDailyBonusViewConfig(const DailyBonusData& data,
                                              const std::optional<DailyBonusExtraChipOffer>& offer)
{
    const std::int32_t multiplier = ActiveMultiplier(offer);
    // Without an active offer the divisor is 1, not the multiplier's 0, so the raw total survives
    // the division below. It can still be 0 when an active offer carries a multiplier of 0.
    const std::int64_t divisor = offer && offer->IsActive ? multiplier : 1;
    DailyBonusViewConfig config{.NextDayBonus = data.BonusOfNextDay,
                                .CurrentBonus = data.BonusOfCurrentDay,
                                .FriendsBonus = data.AdditionalBonusFromFriends,
                                .LevelsBonus = data.AdditionalBonusFromLevel,
                                .TotalBonus = data.TotalDailyBonus,
                                .TotalBonusRaw = data.TotalDailyBonusRaw,
                                .TotalBonusWithAd = data.TotalDailyBonusWithAd,
                                .PercentageOfAdBonus = data.PercentageForAd,
                                .ExtraChipOfferMultiplier = 0};
    if (data.HasBonusDailyBonusOfferClaim) {
        // Whole-number division drops the remainder: 1000 with multiplier 3 gives 333. A zero
        // divisor yields 0 instead of dividing.
        config.TotalBonusRaw = divisor == 0 ? 0 : data.TotalDailyBonusRaw / divisor;
        config.ExtraChipOfferMultiplier = multiplier;
    }
    return config;
}

// Services are kept as the locator returns them, and a missing one switches off its own part: no
// tracking, no overlay or no messages.
DailyBonusController::DailyBonusController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _features(serviceLocator->Get<IUserFeatureService>()), _dailyBonus(serviceLocator->Get<IDailyBonusService>()),
    _rewardedAds(serviceLocator->Get<IRewardedAdService>()), _loading(serviceLocator->Get<ILoadingController>()),
    _popups(serviceLocator->Get<IBasicPopupManager>()), _vip(serviceLocator->Get<IVipService>()),
    _tracking(serviceLocator->Get<ITrackService>()), _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::DailyBonusView;
}

bool DailyBonusController::CanShow()
{
    if (!_dailyBonus)
        return false;
    const auto [available, status] = _dailyBonus->CheckForAvailability();
    // A missing campaign does not block the popup; one that is present must agree. The campaign is
    // asked only once the service reports the bonus as available.
    return available && (!_campaign || _campaign->CanShow()) && status == DailyBonusStatus::ReadyToClaim;
}

Task<> DailyBonusController::Show(std::function<void()> callback)
{
    const auto pin = Self(this);
    if (_dailyBonus) {
        // Only the status counts here, not the availability flag. The two statuses below end the
        // showing; others, such as AlreadyClaimed, go on to the base class.
        const DailyBonusStatus status = _dailyBonus->CheckForAvailability().second;
        // Nothing to take now: the queue goes on at once.
        if (status == DailyBonusStatus::CountDown || status == DailyBonusStatus::GamePlayRequired)
            return Hide();
    }
    return BaseCampaignController::Show(std::move(callback));
}

Task<std::optional<ViewData>> DailyBonusController::LoadView()
{
    // The view is held weakly, so it is locked before the listener is set. A view of another type
    // gets no listener, but its data is still returned to the base class.
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IDailyBonusView>(Core::ViewName::DailyBonusView);
    if (const auto view = As<IDailyBonusView>(data.View.Lock()))
        view->SetListener(Handle<IDailyBonusListener>(this));
    co_return data;
}

void DailyBonusController::OnViewLoaded()
{
    const auto view = ViewAs<IDailyBonusView>();
    if (!view || !_dailyBonus)
        return;
    // The outcome of an ad reaches this controller through this subscription alone; OnClaimWithAd
    // itself gets no result back from the ad service.
    if (_rewardedAds)
        WhileLoaded.Add(_rewardedAds->OnVideoStatusChanged(), this, &DailyBonusController::OnVideoStatusChanged);
    const std::optional<DailyBonusExtraChipOffer> offer =
        _features ? _features->GetDailyBonusExtraChipOffer() : std::nullopt;
    // One snapshot feeds both the view and the tracking event, so the numbers reported are the
    // numbers shown.
    const DailyBonusData data = _dailyBonus->GetDailyBonusData();
    view->SetView(MakeDailyBonusViewConfig(data, offer));
    const std::optional<UserVipInfo> info = _vip ? _vip->GetCurrentVipInfo() : std::nullopt;
    const std::optional<VipLevel> level = _vip ? _vip->GetCurrentLevel() : std::nullopt;
    // The bonus is already on screen at this point. Without VIP data the VIP part of the view and
    // the tracking event are left out.
    if (!info || !level) {
        Logger::Info("[DailyBonusController]::OnViewLoaded vip data is null.");
        return;
    }
    view->SetVip(info->Level, *level);
    TrackView(data, offer);
}

// Relies on OnViewLoaded having checked _dailyBonus, since it is used here without a test of its
// own. A new caller must check it too.
void DailyBonusController::TrackView(const DailyBonusData& data, const std::optional<DailyBonusExtraChipOffer>& offer)
{
    if (!_tracking)
        return;
    const std::optional<VipLevel> level = _vip ? _vip->GetCurrentLevel() : std::nullopt;
    const std::string grade = level ? std::string(EnumName(level->LevelName)) : "";
    const bool available = _dailyBonus->CheckForAvailability().first;
    // Class and Family are positional, joined by colons. Friends 200, level 300, no grade, 50 from
    // VIP, available and no active offer give "200:300::50:True:0"; the missing grade leaves its
    // place empty so later fields do not shift.
    _tracking->Track({.Counter = "view",
                      .Kingdom = "lobby",
                      .Phylum = "daily_bonus",
                      .Class = Runtime::Format("{0}:{1}:{2}", data.BonusOfCurrentDay, data.TotalDailyBonus,
                                               data.TotalDailyBonusWithAd),
                      .Family = Runtime::Format("{0}:{1}:{2}", data.AdditionalBonusFromFriends,
                                                data.AdditionalBonusFromLevel, grade) +
                                Runtime::Format(":{0}:{1}:{2}", data.AdditionalBonusFromVipForAds,
                                                available ? "True" : "False", ActiveMultiplier(offer)),
                      .Genus = _user ? _user->Genus() : "",
                      .Value = data.TotalDailyBonus});
}

void DailyBonusController::OnClaim()
{
    if (!_dailyBonus)
        return;
    // The finished task tells only whether the request succeeded; the numbers are read from the
    // service afterwards. A failed request becomes data with the Error status, which
    // OnClaimAnswered turns down by its status check. Weak ties the callback to the controller,
    // which may be gone when the answer comes.
    _dailyBonus->SendDailyBonusRequest(DailyBonusRequestType::Claim, true)
        .Callback(Weak(this, [this](const Task<DailyBonusData>& done) {
            const DailyBonusData data = done.IsSucceeded() ? _dailyBonus->GetDailyBonusData()
                                                           : DailyBonusData::FromError(DailyBonusStatus::Error, "");
            OnClaimAnswered(data, data.TotalDailyBonus, false);
        }));
}

void DailyBonusController::OnClaimWithAd()
{
    if (_rewardedAds && _rewardedAds->IsRewardedAdAvailable(RewardedVideoType::DailyBonus)) {
        // The overlay goes up before the ad starts, so that a result arriving at once finds it
        // there to take down.
        if (_loading)
            _loading->Show();
        _rewardedAds->ShowRewardedAd(RewardedVideoType::DailyBonus);
        return;
    }
    if (_loading)
        _loading->ShowWithTimeout(AdNotReady, Weak(this, [this] { ShowMessage("video_not_ready_message"); }));
}

void DailyBonusController::OnVideoStatusChanged(RewardedVideoType type, RewardedVideoResult result)
{
    // The event carries results for other ad places as well; without this test their videos would
    // claim the daily bonus.
    if (type != RewardedVideoType::DailyBonus)
        return;
    if (_loading)
        _loading->Hide();
    switch (result) {
    case RewardedVideoResult::Rewarded:
        // The claim with the ad is sent only on Rewarded, so a cancelled or failed video leaves
        // the bonus unclaimed and the popup open for another try.
        if (_dailyBonus)
            _dailyBonus->SendDailyBonusRequest(DailyBonusRequestType::ClaimWithAd, true)
                .Callback(Weak(this, [this](const Task<DailyBonusData>& done) {
                    const DailyBonusData data = done.IsSucceeded()
                                                    ? _dailyBonus->GetDailyBonusData()
                                                    : DailyBonusData::FromError(DailyBonusStatus::Error, "");
                    // The prize passed on is the total with the ad, not the plain one that OnClaim
                    // passes, and true marks the event as an ad claim.
                    OnClaimAnswered(data, data.TotalDailyBonusWithAd, true);
                }));
        return;
    case RewardedVideoResult::Cancelled: ShowMessage("rewarded_ad_cancelled"); return;
    case RewardedVideoResult::Failed: ShowMessage("rewarded_ad_failed"); return;
    // Other states have no message; they have already taken the overlay down above.
    default: return;
    }
}

// Common end of both claims. AlreadyClaimed is the success status here, because the service's data
// is read after the request has finished. Status AlreadyClaimed with prize 500 and no error pays;
// the same status with prize 0 fails.
void DailyBonusController::OnClaimAnswered(const DailyBonusData& data, std::int64_t prize, bool isAd)
{
    const auto pin = Self(this);
    // Only a bonus the server took pays; any other answer, even with a prize in it, and a refusal are a failed claim,
    // and the popup, which has no close button of its own, goes.
    if (data.Status != DailyBonusStatus::AlreadyClaimed || prize == 0 || !data.Error.empty()) {
        Logger::Info("[DailyBonusController]::OnClaimAnswered status: {0}, prize: {1}",
                     static_cast<std::int32_t>(data.Status), prize);
        ShowMessage("generic_error");
        Hide().Forget();
        return;
    }
    // The event goes out when the server has accepted, before the player confirms. Family carries
    // the prize, while Value carries the position in the bonus sequence.
    if (_tracking)
        _tracking->Track({.Counter = "click",
                          .Kingdom = "lobby",
                          .Phylum = "daily_bonus",
                          .Class = isAd ? "ad_watch" : "accept",
                          .Family = std::to_string(prize),
                          .Genus = _user ? _user->GenusByAddingChip(prize) : "",
                          .Value = data.CurrentSequence});
    // The claim is announced and the popup closed when the player presses the button, not before.
    // The prize is captured by value because data belongs to the caller and is gone by then.
    ShowCheckPopup(
        _popups.get(),
        Util::LocalizedFormat("daily_bonus_claim_message", Util::ChipFormat(prize, false, false), data.NextBonusDate),
        Weak(this, [this, prize] {
            if (_dailyBonus)
                _dailyBonus->InvokeDailyBonusClaimed(prize);
            // The fly-in is registered before Hide, so that closing finds it.
            if (CurrencyAnimationService)
                SetPostCloseTask(CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, prize));
            Hide().Forget();
        }));
}

void DailyBonusController::ShowMessage(const std::string& term)
{
    ShowCheckPopup(_popups.get(), Util::Localized(term));
}

} // namespace Quadrel::Core
