/*
 * Runs the invite screen: fills its tabs with the players who can be invited, sends invitations
 * and removes friends. Updates of the shared player lists lead back to OnTabChanged for the open
 * tab, which rebuilds the friends from those online and hands the view its list. The service's
 * refresh interval is started while the screen loads and again once it is shown, restarted when a
 * player leaves the table, and cancelled on hiding.
 */
#include "Core/Controller/Concrete/TableInvitation/InviteToTableController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/TableInvitation/IInvitePlayersService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

InviteToTableController::InviteToTableController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                 Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    _service(serviceLocator->Get<IInvitePlayersService>()), _players(serviceLocator->Get<InviteTablePlayers>()),
    _activeGame(serviceLocator->Get<ActiveGameModel>()), _room(serviceLocator->Get<CurrentRoomModel>()),
    _friends(serviceLocator->Get<IFriendsManager>()), _requests(serviceLocator->Get<IRequestService>()),
    _popups(serviceLocator->Get<IBasicPopupManager>()), _track(serviceLocator->Get<ITrackService>()),
    _localTracking(serviceLocator->Get<ILocalTrackingService>()), _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::InviteToTablePopup;
}

InviteToTableController::~InviteToTableController() = default;

Task<std::optional<ViewData>> InviteToTableController::LoadView()
{
    // Started before the view is awaited, so the interval does not have to wait for the view to
    // load.
    if (_service)
        _service->StartInvitableUserInterval(true);
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IInviteToTableView>(Core::ViewName::InviteToTablePopup);
    if (const auto view = As<IInviteToTableView>(data.View.Lock()))
        view->SetListener(Handle<IInviteToTableListener>(this));
    co_return data;
}

void InviteToTableController::OnViewLoaded()
{
    // The type the event carries is ignored: an update of either list redraws the open tab, so a
    // refresh in the background does not switch the player to another tab.
    if (_players)
        WhileLoaded.Add(_players->OnInvitationPlayersUpdated, this,
                        [this](InviteTableType) { OnTabChanged(_currentTab); });
    if (_activeGame) {
        WhileLoaded.Add(_activeGame->OnPlayerJoined, this, &InviteToTableController::OnPlayerJoined);
        WhileLoaded.Add(_activeGame->OnPlayerLeft, this, &InviteToTableController::OnPlayerLeft);
    }
}

void InviteToTableController::OnViewShown()
{
    DisposableBaseController::OnViewShown();
    if (_service)
        _service->StartInvitableUserInterval(false);
    if (_requests)
        _requests->SendFriendsList();
    const auto view = ViewAs<IInviteToTableView>();
    if (!view)
        return;
    // The view is initialized before OnTabChanged fills it. The screen starts on the room tab each
    // time it is shown, whichever tab was open before.
    view->Initialize();
    OnTabChanged(InviteTableType::Room);
}

void InviteToTableController::OnViewUnloadStarted() {}

Task<> InviteToTableController::Hide()
{
    // Cancelled before the base class starts hiding, so the refresh does not run on until the
    // hiding is done.
    if (_service)
        _service->CancelInvitableUserInterval();
    return DisposableBaseController::Hide();
}

// Replaces the friends list in the shared players model with the online friends whom the service
// finds eligible by chips, user id and the room's chip limit. Without a friends manager the list
// becomes empty; without the service each online friend is taken.
void InviteToTableController::RebuildFriends()
{
    if (!_players)
        return;
    FriendList eligible;
    if (_friends) {
        // Without a current room, -1 is passed as the chip limit.
        const std::int64_t maxChips = _room ? _room->MaxChips : -1;
        for (const FriendPtr& friendModel : _friends->GetFriendsByStatus(FriendStatus::Online))
            if (friendModel && (!_service || _service->IsOtherPlayerEligibleForInvitation(
                                                 friendModel->Chips, friendModel->UserId, maxChips)))
                eligible.push_back(friendModel);
    }
    _players->SetFriendInvitationPlayers(eligible);
}

void InviteToTableController::OnTabChanged(InviteTableType type)
{
    _currentTab = type;
    // Rebuilt before the list is read below, so the friends tab shows who is online now and not
    // who was at the last refresh.
    RebuildFriends();
    const auto view = ViewAs<IInviteToTableView>();
    if (view && _players)
        view->FillView(_players->GetInvitationPlayers(type), _activeGame && _activeGame->IsTableFull());
}

// Takes the new player off the list at once, without waiting for the next refresh. The entry is
// erased from a local copy, so the shared model is left as it is: with 7, 9 and 12 shown and 9
// joining, the view gets 7 and 12. A null player leaves the list whole, but the view still learns
// whether the table is now full.
void InviteToTableController::OnPlayerJoined(const std::shared_ptr<TablePlayer>& player)
{
    RebuildFriends();
    const auto view = ViewAs<IInviteToTableView>();
    if (!view || !_players)
        return;
    std::vector<InviteTablePlayer> shown = _players->GetInvitationPlayers(_currentTab);
    if (player)
        std::erase_if(shown, [uid = player->UserId](const InviteTablePlayer& entry) { return entry.Uid == uid; });
    view->FillView(shown, _activeGame && _activeGame->IsTableFull());
}

// A free seat only changes whether inviting is possible, so the buttons are updated and the list
// is left alone. Cancelling and starting again begins a new interval, which brings the fresh list
// later. Without an active game the buttons are active.
void InviteToTableController::OnPlayerLeft(const std::shared_ptr<TablePlayer>& /*player*/)
{
    if (_service)
        _service->CancelInvitableUserInterval();
    if (const auto view = ViewAs<IInviteToTableView>())
        view->SetInviteButtonsActive(!_activeGame || !_activeGame->IsTableFull());
    if (_service)
        _service->StartInvitableUserInterval(false);
}

// The request and the record of the invited player come before the check for tracking, so a
// missing tracker or game loses just the event and not the invitation.
void InviteToTableController::OnInvitePressed(std::int64_t uid)
{
    if (_requests)
        _requests->SendTableInviteUser(uid);
    if (_players)
        _players->AddInvitedPlayers(uid);
    if (!_track || !_activeGame)
        return;
    // A missing room or an empty room name falls back to the game's source. The attribute joins
    // four values with colons: a room named Gold with GameCost 100, Reward() 180 and GamePot 200
    // gives "Gold:100:180:200".
    const std::string roomName = _room && !_room->Name.empty() ? _room->Name : _activeGame->Source();
    _track->Track({.Counter = "click",
                   .Kingdom = _activeGame->Source(),
                   .Phylum = _currentTab == InviteTableType::Friends ? "friend_invite" : "room_invite",
                   .Family = std::to_string(uid),
                   .Genus = _user ? _user->Genus() : "",
                   .Attribute = Runtime::Format("{0}:{1}:{2}:{3}", roomName, _activeGame->GameCost,
                                                _activeGame->GamePotData.Reward(), _activeGame->GamePot)});
}

// Only asks; the friend is removed when the check button runs RemoveFriend. The id is captured by
// value because this call has long returned by then.
void InviteToTableController::OnRemovePressed(std::int64_t uid)
{
    if (!_popups)
        return;
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("remove_friend"))
                     .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check,
                                                      .ButtonAction = Weak(this, [this, uid] { RemoveFriend(uid); }),
                                                      .IsDisposableOnAction = true})
                     .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .Build();
    _popups->CreateBasicPopup(std::move(popup), false);
}

// Sends the removal, tracks it and closes the whole invite screen without waiting for an answer,
// so the list is not redrawn here.
void InviteToTableController::RemoveFriend(std::int64_t uid)
{
    if (_requests)
        _requests->SendRemoveFriend(uid);
    if (_track)
        _track->Track({.Counter = "click",
                       .Kingdom = _localTracking ? _localTracking->GetParentPath().value_or("") : "",
                       .Phylum = "invite",
                       .Class = "others",
                       .Family = "remove_friend",
                       .Genus = _user ? _user->Genus() : ""});
    OnClosePressed();
}

// Shared by the close button, the Android back button and RemoveFriend; does nothing once the
// context is gone.
void InviteToTableController::OnClosePressed()
{
    if (const auto context = Context.Lock())
        context->Close<IInviteToTableController>();
}

} // namespace Quadrel::Core
