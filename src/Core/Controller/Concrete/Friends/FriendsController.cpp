/*
 * Drives the friends panel: it loads gift status and friends before the view, redraws the list
 * whenever the friends manager reports a change, and turns presses into requests, gifts,
 * permission prompts or popups. RefreshContent is the single place that draws the list, and it
 * reads from the manager each time. Gift actions pass GiftsAllowed first, then run asynchronously
 * under the loading overlay and end in the campaign offer. The social permission path leads out of
 * the panel to the login screen.
 */
#include "Core/Controller/Concrete/Friends/FriendsController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Friends/InviteNotice.h"
#include "Core/Controller/Concrete/Profile/ProfileOpener.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Invite/IInviteService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The profile opener is built from the base class's Context, because the context parameter has
// already been moved into the base by then.
FriendsController::FriendsController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _activeGame(serviceLocator->Get<ActiveGameModel>()),
    _requests(serviceLocator->Get<IRequestService>()), _socialNetwork(serviceLocator->Get<IFacebookService>()),
    _user(serviceLocator->Get<UserModel>()), _friends(serviceLocator->Get<IFriendsManager>()),
    _room(serviceLocator->Get<CurrentRoomModel>()), _vured(serviceLocator->Get<VuredModel>()),
    _loading(serviceLocator->Get<ILoadingController>()), _track(serviceLocator->Get<ITrackService>()),
    _localTracking(serviceLocator->Get<ILocalTrackingService>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _invite(serviceLocator->Get<IInviteService>()), _campaigns(serviceLocator->Get<ICampaignService>()),
    _currencyAnimations(serviceLocator->Get<ICurrencyAnimationService>()), _login(serviceLocator->Get<ILoginService>()),
    _session(serviceLocator->Get<ISessionService>()), _transitions(serviceLocator->Get<ITransitionManager>()),
    _profileOpener(New<ProfileOpener>(*serviceLocator, Context))
{
    ViewName = Core::ViewName::FriendsView;
}

FriendsController::~FriendsController() = default;

Task<std::optional<ViewData>> FriendsController::LoadView()
{
    return _load.Start([this] { return Load(); });
}

// The pin holds the controller across both awaits, since members are used after each of them. The
// overlay covers the data refresh as well as the fetching of the view, and the listener and the
// reward data are set before the view is handed back.
Task<std::optional<ViewData>> FriendsController::Load()
{
    const auto pin = Self(this);
    if (_loading)
        _loading->Show();
    co_await RefreshGiftStatusAndFriends(_friends.get());
    const ViewData data = co_await ViewGenerator->GetViewFromMiddle<IFriendsView>(Core::ViewName::FriendsView);
    if (_loading)
        _loading->Hide();
    if (const auto view = As<IFriendsView>(data.View.Lock())) {
        view->SetListener(Handle<IFriendsListener>(this));
        if (_friends)
            view->SetData(_friends->InviteRewardChip(), _friends->SortType());
    }
    co_return data;
}

void FriendsController::OnViewLoaded()
{
    if (_friends) {
        // Both subscriptions redraw the whole list. The gift event's payload is ignored because
        // RefreshContent reads the current state from the manager.
        WhileLoaded.Add(_friends->OnFriendsListSorted(), this, &FriendsController::RefreshContent);
        WhileLoaded.Add(_friends->OnGiftStatusUpdated(), this,
                        [this](const std::optional<FriendGiftChipStatusModel>&) { RefreshContent(); });
    }
    // The first fill is done by hand, since changes made before the subscriptions were added raise
    // no event here.
    RefreshContent();
}

void FriendsController::OnViewShown()
{
    DisposableBaseController::OnViewShown();
    // An active VuredModel counts as being in a lobby even when the room model says otherwise. A
    // missing model counts as no.
    const bool inLobby = (_room && _room->IsInLobby()) || (_vured && _vured->IsActive);
    if (const auto view = ViewAs<IFriendsView>())
        view->SetContext(inLobby);
}

void FriendsController::OnViewUnloadStarted()
{
    _load.Forget();
}

// Picks one of three layouts. If the permission can be asked for, an empty list gets the layout
// without friends and a list of three gets those three along with the prompt. If it cannot, the
// plain list is shown, even when it is empty.
void FriendsController::RefreshContent()
{
    const auto view = ViewAs<IFriendsView>();
    if (!view || !_friends)
        return;
    _shown = _friends->GetFriendsInfo();
    // Each condition must hold before the player is asked. The retrieved status is tested ahead of
    // the permission, so that a status not yet known is not read as a missing permission.
    const bool asksPermission = SignedInSocially() && _socialNetwork && _socialNetwork->IsFacebookReachable() &&
                                _socialNetwork->IsFacebookStatusRetrieved() && !_socialNetwork->HasFriendPermission();
    if (!asksPermission)
        view->ShowFacebookUserContent(_shown);
    else if (_shown.empty())
        view->ShowNoInGameFriendsAndPermissionContent();
    else
        view->ShowInGameFriendsAndPermissionContent(_shown);
}

bool FriendsController::SignedInSocially() const
{
    // The user model's own test reads any positive id as the social network's, which a guest's id is too.
    return _session && _session->LastLoginType() == LoginType::Facebook;
}

void FriendsController::OnCloseAction()
{
    if (const auto context = Context.Lock())
        context->Close<IFriendsController>();
}

void FriendsController::OnSortButtonToggled(FriendSortType type)
{
    if (_friends)
        _friends->SetSortType(type);
}

void FriendsController::OnShareButtonPressed()
{
    if (_invite)
        _invite->Invite(TellWhereTheInvitationWent(_popups));
}

void FriendsController::OnJoinPressed(const FriendInfoModel& friendInfo)
{
    if (_track)
        _track->Track({.Counter = "click",
                       .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : "",
                       .Phylum = "join_friend_game",
                       .Family = std::to_string(friendInfo.Uid),
                       .Genus = _user ? _user->Genus() : ""});
    // The source is set before the join request goes out, so it is already in place when the
    // answer arrives.
    if (_activeGame)
        _activeGame->SourceValue = "friend_game";
    Logger::Info("FriendsController.OnJoinPressed: request to join friend uid: {0}, name: {1}", friendInfo.Uid,
                 friendInfo.Name);
    if (_requests)
        _requests->SendJoinFriendGame(friendInfo.Uid);
}

void FriendsController::OnDetailPressed(const FriendInfoModel& friendInfo)
{
    // One profile at a time: a second press while one is on its way does nothing.
    _profileOpener->Open(friendInfo.Uid, ProfileTab::Statics);
}

// The overlay goes up before the request and comes down here only on failure. On success the flow
// continues into the new sign-in with the overlay still showing.
void FriendsController::OnFriendPermissionRequestPressed()
{
    Logger::Info("OnFriendPermissionRequestPressed");
    if (!_socialNetwork)
        return;
    if (_loading)
        _loading->Show();
    _socialNetwork->GetReadPermission(
        "user_friends",
        Weak(this,
             [this] {
                 Logger::Debug("Thank you! Friend list permission is granted successfully. {0}",
                               _socialNetwork->HasFriendPermission());
                 OnFacebookLoginPressed();
             }),
        Weak(this, [this](const ErrorPtr& error) {
            if (_loading)
                _loading->Hide();
            // Only a cancelled login counts as the player's refusal. Other errors, and a null one,
            // take the general failure text.
            const bool refused = error && error->Type() == ErrorType::FacebookLoginCancelled;
            Logger::Error(refused
                              ? "Permission is not granted. Please make sure you have checked friend list permission."
                              : "An error occured while getting your friend list permission. Please try again later.");
            ShowMessage(refused ? "friends_permission_refused" : "friends_permission_failed");
        }));
}

void FriendsController::OnFacebookLoginPressed()
{
    // The sign-in through the social network starts again from the login screen; the loading overlay stays up until
    // that screen replaces this one.
    if (_user)
        _user->Source = "friends_list";
    // The login type is prepared before the switch, so the login screen starts with the social
    // sign-in already chosen.
    if (_login)
        _login->LogoutAndPrepareLogin(LoginType::Facebook);
    if (const auto transitions = _transitions.Lock())
        transitions->Switch(ContextInitializerType::Login, true);
}

// A true result also proves that _friends is set, which is why the gift methods use it afterwards
// without a check. A missing manager is answered with the same popup as gifts that are not open
// yet.
bool FriendsController::GiftsAllowed()
{
    if (_friends && _friends->CanSendOrCollect())
        return true;
    ShowMessage("friends_gift_popup_message");
    return false;
}

// The error's message goes through ShowMessage and is therefore looked up as a localization key. A
// null error shows nothing.
void FriendsController::ShowError(const ErrorPtr& error)
{
    if (error)
        ShowMessage(error->ErrorMessage());
}

void FriendsController::ShowMessage(const std::string& key)
{
    if (!_popups)
        return;
    _popups->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(Util::Localized(key))
            .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
            .WithOnTop()
            .WithBackground()
            .Build(),
        false);
}

void FriendsController::OfferSendAndCollect()
{
    if (_campaigns)
        _campaigns->PlayerRequestsCampaignOpen(CampaignId::SendAndCollectChipsCampaign, false);
}

void FriendsController::OnSendPressed(const FriendInfoModel& friendInfo)
{
    if (!GiftsAllowed())
        return;
    if (_loading)
        _loading->Show();
    // Three endings are possible. A task that did not succeed only takes the overlay down, an
    // error as the result is shown to the player, and a null result means the gift was sent.
    // Success has to be tested before Result is read.
    _friends->SendChipGift(friendInfo).Callback(Weak(this, [this](const Task<ErrorPtr>& sent) {
        if (_loading)
            _loading->Hide();
        if (!sent.IsSucceeded())
            return;
        if (const ErrorPtr error = sent.Result()) {
            ShowError(error);
            return;
        }
        // The list is redrawn before the offer, so the friend's row is up to date behind the
        // popup.
        RefreshContent();
        OfferSendAndCollect();
    }));
}

void FriendsController::OnCollectPressed(const FriendInfoModel& friendInfo)
{
    if (!GiftsAllowed())
        return;
    if (_loading)
        _loading->Show();
    // The fly-in shows what the row promised, not the amount the server returned.
    const std::int64_t promised = friendInfo.ChipAmountForCollect;
    // The amount is captured by value because friendInfo is only a reference, and the callback can
    // run after the press handler has returned.
    _friends->CollectGiftChip(friendInfo).Callback(Weak(this, [this, promised](const Task<std::int64_t>& collected) {
        if (_loading)
            _loading->Hide();
        // Zero collected means nothing to celebrate. If the row promised 500 and the server
        // returns 450, the animation shows 500; if it returns 0, there is no redraw, no animation
        // and no offer.
        if (!collected.IsSucceeded() || collected.Result() == 0)
            return;
        RefreshContent();
        // The offer normally waits until the chips have landed. Without an animation service there
        // is nothing to wait for, so it is made at once.
        if (!_currencyAnimations) {
            OfferSendAndCollect();
            return;
        }
        // The callback ignores how the animation ended, so the offer follows even when the
        // animation did not succeed.
        _currencyAnimations->PlayCurrencyAnimation(Currency::Chip, promised).Callback(Weak(this, [this](const Task<>&) {
            OfferSendAndCollect();
        }));
    }));
}

} // namespace Quadrel::Core
