/*
 * Runs the popup of friends' gifts: a load fetches the gift status and the friends before it asks
 * for the view, then RefreshList keeps the friends in _shown and hands them to the view. A press
 * on one row goes through GiftsAllowed, the request and, once that succeeds, a new status fetch
 * before the rows are redrawn. The press for everything picks from _shown by way of Choose, and
 * SendAndCollect runs both requests while _busy bars a second run. Request callbacks hold the
 * controller weakly and the longer coroutines pin it, as the popup may close while a request is
 * under way.
 */
#include "Core/Controller/Concrete/Friends/FriendsInviteController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Core/Utils/WhenAllEnded.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

FriendsInviteController::FriendsInviteController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                 const std::shared_ptr<IControllerListener>& owner,
                                                 CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _friends(serviceLocator->Get<IFriendsManager>()), _loading(serviceLocator->Get<ILoadingController>()),
    _vip(serviceLocator->Get<IVipService>()), _partner(serviceLocator->Get<IPartnerService>()),
    _popups(serviceLocator->Get<IBasicPopupManager>()), _interstitials(serviceLocator->Get<IInterstitialAdService>()),
    _track(serviceLocator->Get<ITrackService>()), _user(serviceLocator->Get<UserModel>()),
    _campaigns(serviceLocator->Get<ICampaignService>())
{
    ViewName = Core::ViewName::FriendsInviteView;
}

FriendsInviteController::~FriendsInviteController() = default;

// A missing friends or partner service counts as no. GiftsAllowed asks CanSendOrCollect again at
// each press, since the gifts can run out while the popup is open.
bool FriendsInviteController::CanShow()
{
    return _friends && _friends->HasAnyFriends() && _friends->CanSendOrCollect() && _partner &&
           _partner->IsShowFriendGiftChipActive();
}

Task<std::optional<ViewData>> FriendsInviteController::LoadView()
{
    return _load.Start([this] { return Load(); });
}

Task<std::optional<ViewData>> FriendsInviteController::Load()
{
    // Members are used after each wait below, so the pin keeps the controller alive until the
    // coroutine returns.
    const auto pin = Self(this);
    if (_loading)
        _loading->Show();
    // This is awaited before the view is made, so that RefreshList in OnViewLoaded finds the
    // friends already fetched.
    co_await RefreshGiftStatusAndFriends(_friends.get());
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IFriendsInviteView>(Core::ViewName::FriendsInviteView);
    if (_loading)
        _loading->Hide();
    if (const auto view = As<IFriendsInviteView>(data.View.Lock()))
        view->SetListener(Handle<IFriendsInviteListener>(this));
    co_return data;
}

void FriendsInviteController::OnViewLoaded()
{
    // Each showing starts with the flag down; OnSendAndCollectButtonPressed raises it when it
    // finds nothing left to do.
    if (_friends)
        _friends->SetHasConsumedAllCollectAndSend(false);
    RefreshList();
    const auto view = ViewAs<IFriendsInviteView>();
    if (!view || !_vip)
        return;
    const std::optional<UserVipInfo> info = _vip->GetCurrentVipInfo();
    const std::optional<VipLevel> level = _vip->GetCurrentLevel();
    if (info && level)
        view->SetVipData(info->Level, *level);
}

void FriendsInviteController::OnViewUnloadStarted()
{
    _load.Forget();
}

void FriendsInviteController::RefreshList()
{
    if (!_friends)
        return;
    // The list is kept as well as shown, so that sending and collecting all works on the very
    // friends the view was given.
    _shown = _friends->GetFriendsInfo();
    if (const auto view = ViewAs<IFriendsInviteView>())
        view->RetrieveDataAndUpdate(_shown);
}

// True also means that _friends is set, which lets the press handlers use it without a check of
// their own. On a refusal the popup is raised here, so callers just return.
bool FriendsInviteController::GiftsAllowed()
{
    if (_friends && _friends->CanSendOrCollect())
        return true;
    if (_popups)
        _popups->CreateBasicPopup(
            BasicPopupModel::Builder()
                .SetMessage(Util::Localized("friends_gift_popup_message"))
                .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                .WithOnTop()
                .WithBackground()
                .Build(),
            false);
    return false;
}

void FriendsInviteController::TrackActions(std::size_t collects, std::size_t sends) const
{
    if (!_track)
        return;
    // The kingdom tells what led to this popup: a click, or the invite campaign before it. Another
    // source, or no campaign, leaves it empty.
    std::string kingdom;
    if (_campaign && _campaign->ShownSource == CampaignShownSource::UserClicked)
        kingdom = "friends_list";
    else if (_campaign && _campaign->ShownSource == CampaignShownSource::ShowOnlyAfter &&
             _campaign->PreviousCampaignId == CampaignId::InviteFriendsCampaign)
        kingdom = "not_enough";
    // The class joins both counts, so one gift sent and none collected gives "0:1".
    _track->Track({.Counter = "click",
                   .Kingdom = std::move(kingdom),
                   .Phylum = "chip_send_collect",
                   .Class = Runtime::Format("{0}:{1}", collects, sends),
                   .Genus = _user ? _user->Genus() : ""});
}

void FriendsInviteController::OnSendPressed(const FriendInfoModel& friendInfo)
{
    if (!GiftsAllowed())
        return;
    if (_loading)
        _loading->Show();
    // The callback runs after the request has ended, so each way out of it has to hide the loading
    // screen shown above.
    _friends->SendChipGift(friendInfo).Callback(Weak(this, [this](const Task<ErrorPtr>& sent) {
        if (!sent.IsSucceeded()) {
            if (_loading)
                _loading->Hide();
            return;
        }
        // A task that succeeded can still carry an error, whose message serves as the localization
        // key. A null error means that the gift went out.
        if (const ErrorPtr error = sent.Result()) {
            if (_loading)
                _loading->Hide();
            if (_popups)
                _popups->CreateBasicPopup(
                    BasicPopupModel::Builder()
                        .SetMessage(Util::Localized(error->ErrorMessage()))
                        .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                        .WithOnTop()
                        .WithBackground()
                        .Build(),
                    false);
            return;
        }
        TrackActions(0, 1);
        // The loading screen stays up until this fetch ends. Its result is not looked at, so a
        // failed fetch hides the screen and redraws the rows too.
        _friends->FetchFriendGiftStatus().Callback(Weak(this, [this](const auto&) {
            if (_loading)
                _loading->Hide();
            RefreshList();
        }));
    }));
}

void FriendsInviteController::OnCollectPressed(const FriendInfoModel& friendInfo)
{
    if (!GiftsAllowed())
        return;
    if (_loading)
        _loading->Show();
    // The amount is copied now because friendInfo is only a reference, which may no longer be
    // valid when the callback runs.
    const std::int64_t promised = friendInfo.ChipAmountForCollect;
    _friends->CollectGiftChip(friendInfo).Callback(Weak(this, [this, promised](const Task<std::int64_t>& collected) {
        if (!collected.IsSucceeded()) {
            if (_loading)
                _loading->Hide();
            return;
        }
        // With a result of 0 nothing is tracked or animated, yet the status is still fetched to
        // bring the rows up to date.
        const bool gotChips = collected.Result() > 0;
        if (gotChips)
            TrackActions(1, 0);
        _friends->FetchFriendGiftStatus().Callback(Weak(this, [this, gotChips, promised](const auto&) {
            if (_loading)
                _loading->Hide();
            RefreshList();
            // The animation shows the amount the row promised; the collected result only decides
            // whether it plays.
            if (gotChips && CurrencyAnimationService)
                CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, promised).Forget();
        }));
    }));
}

void FriendsInviteController::OnClosePopupButtonPressed()
{
    if (_interstitials && _interstitials->HasInterstitialRulesExists()) {
        // Here the popup hides from the interstitial's callback, hence the return before the
        // direct Hide below.
        _interstitials->ShowInterstitial(Weak(this, [this] { Hide().Forget(); }));
        return;
    }
    Hide().Forget();
}

SendAndCollectChoice FriendsInviteController::Choose(const std::vector<FriendInfoModel>& list,
                                                     const FriendGiftChipStatusModel& status)
{
    SendAndCollectChoice choice;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number. With 2 collections left and gifts waiting from 7, 9 and 4, only 7 and 9 are
    // looked at.
    const auto collectCount = std::min<std::size_t>(static_cast<std::size_t>(std::max(status.RemainingCollectCount, 0)),
                                                    status.CollectChipFromList.size());
    // A uid that is not in the list is skipped and no later one takes its place: without 9 in the
    // list, the example above yields 7 alone.
    for (std::size_t index = 0; index < collectCount; ++index)
        if (const auto found = std::ranges::find(list, status.CollectChipFromList[index], &FriendInfoModel::Uid);
            found != list.end())
            choice.Collectables.push_back(*found);
    // Those already sent to today are left out first, so that later friends are reached once the first are served.
    const auto sendCount = static_cast<std::size_t>(std::max(status.RemainingSendCount, 0));
    // With 2 sends left, friends A, B, C and D, and A marked as not available, B and C are chosen.
    // Sends do not depend on the collectables, so one friend can be in both.
    for (const FriendInfoModel& friendInfo : list) {
        if (choice.Sends.size() >= sendCount)
            break;
        if (std::ranges::find(status.NotAvailableUidListToSend, friendInfo.Uid) ==
            status.NotAvailableUidListToSend.end())
            choice.Sends.push_back(friendInfo);
    }
    return choice;
}

void FriendsInviteController::OnSendAndCollectButtonPressed()
{
    // The order matters: _busy comes first so that a press during a run raises no popup, and
    // GiftsAllowed comes before the use of _friends because it vouches for the pointer.
    if (_busy || !GiftsAllowed() || _shown.empty() || !_friends->FriendGiftChipStatus())
        return;
    SendAndCollectChoice choice = Choose(_shown, *_friends->FriendGiftChipStatus());
    if (choice.Collectables.empty() && choice.Sends.empty()) {
        _friends->SetHasConsumedAllCollectAndSend(true);
        if (_campaign && _campaign->ShownSource == CampaignShownSource::UserClicked && _campaigns)
            _campaigns->PlayerRequestsCampaignOpen(CampaignId::WatchAndEarnCampaign, false);
        Hide().Forget();
        return;
    }
    SendAndCollect(std::move(choice)).Forget();
}

Task<> FriendsInviteController::SendAndCollect(SendAndCollectChoice choice)
{
    const auto pin = Self(this);
    _busy = true;
    if (_loading)
        _loading->Show();
    // The typed tasks are kept here so that their results can be read after the wait. An empty
    // optional means that the request was not made.
    std::optional<Task<std::int64_t>> collect;
    std::optional<Task<ErrorPtr>> send;
    std::vector<Task<>> started;
    if (!choice.Collectables.empty()) {
        collect = _friends->CollectGiftChip(choice.Collectables);
        started.push_back(*collect);
    }
    if (!choice.Sends.empty()) {
        send = _friends->SendChipGift(choice.Sends);
        started.push_back(*send);
    }
    // The status is fetched only once both requests have ended, so that the new counts take in
    // both.
    co_await WhenAllEnded(std::move(started));
    co_await RefreshGiftStatus(*_friends);
    _busy = false;
    RefreshList();
    if (_loading)
        _loading->Hide();
    const bool collected = collect && collect->IsSucceeded() && collect->Result() > 0;
    const bool sent = send && send->IsSucceeded() && !send->Result();
    // The counts are those asked for, not those confirmed one by one: 3 collected and a refused
    // send to 5 give "3:0". When both fail, "0:0" is still tracked.
    TrackActions(collected ? choice.Collectables.size() : 0, sent ? choice.Sends.size() : 0);
    if (!collected)
        co_return;
    // The sum comes from the rows as they were chosen, before the refresh: gifts of 100 and 250
    // play as 350.
    std::int64_t amount = 0;
    for (const FriendInfoModel& friendInfo : choice.Collectables)
        amount += friendInfo.ChipAmountForCollect;
    if (amount > 0 && CurrencyAnimationService)
        CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, amount).Forget();
    else
        Logger::Info("[FriendsInviteController]::OnSendAndCollectButtonPressed; {0}", amount);
}

} // namespace Quadrel::Core
