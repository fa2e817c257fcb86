/*
 * Takes table invitations from a queue and shows them in one popup, with _shown holding the
 * current one. _busy is raised when an invitation is opened and holds back the next until the
 * player dismisses it or confirms that the table has closed. Accepting leaves _busy raised while
 * the game is awaited; its start sets _joined, which blocks further invitations until Dispose.
 * ShowNext is the one place that opens the popup, reached from the queue's event and from the
 * close button.
 */
#include "Core/Controller/Concrete/Friends/InviteFromTableController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

InviteFromTableController::InviteFromTableController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                     Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _queue(serviceLocator->Get<InviteFromTableQueue>()),
    _loading(serviceLocator->Get<ILoadingController>()), _activeGame(serviceLocator->Get<ActiveGameModel>()),
    _requests(serviceLocator->Get<IRequestService>()), _friends(serviceLocator->Get<IFriendsManager>()),
    _localTracking(serviceLocator->Get<ILocalTrackingService>()), _track(serviceLocator->Get<ITrackService>()),
    _user(serviceLocator->Get<UserModel>()), _room(serviceLocator->Get<CurrentRoomModel>()),
    _popups(serviceLocator->Get<IBasicPopupManager>()), _session(serviceLocator->Get<ISessionService>())
{
    ViewName = Core::ViewName::InviteComingPopup;
    // Only the queue is listened to from construction on; the game's start is added in LoadView,
    // when there is a popup to close.
    if (_queue)
        _invitations.Add(_queue->OnInvitationReceived, this, &InviteFromTableController::ShowNext);
}

InviteFromTableController::~InviteFromTableController() = default;

void InviteFromTableController::Dispose()
{
    // The subscription goes before the queue is emptied, so that nothing the queue raises from
    // here on reaches ShowNext.
    _invitations.Clear();
    _joined = false;
    // Invitations never outlive the menu: those still waiting are dropped with it.
    if (_queue)
        _queue->Clear();
    BaseController::Dispose();
}

Task<std::optional<ViewData>> InviteFromTableController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IInviteFromTableView>(Core::ViewName::InviteComingPopup);
    if (const auto view = As<IInviteFromTableView>(data.View.Lock()))
        view->SetListener(Handle<IInviteFromTableListener>(this));
    // The check for an empty subscription keeps a repeated load from adding a second handler,
    // which would run OnGameInitCompleted twice for one start.
    if (_activeGame && _gameInit.Empty())
        _gameInit.Add(_activeGame->OnGameInitCompleted, this,
                      [this](ActiveGameModel::GameMode) { OnGameInitCompleted(); });
    co_return data;
}

void InviteFromTableController::OnViewShown()
{
    BaseController::OnViewShown();
    Track("view", "auto_invite", "", "", "");
    if (const auto view = ViewAs<IInviteFromTableView>())
        view->FillView(_shown);
}

void InviteFromTableController::OnViewUnloadStarted()
{
    _gameInit.Clear();
}

void InviteFromTableController::ShowNext()
{
    // Without a session the player counts as being outside the table list, and nothing is shown.
    const bool inTableList = _session && _session->CurrentLobby() == LobbyState::Default;
    // An invitation turned away here is not taken from the queue by this method, so a later call
    // can still find it.
    if (_busy || _joined || !inTableList) {
        Logger::Info("OnInvitationReceived called but not available state for show");
        return;
    }
    if (InviteFromTableModel next; _queue && _queue->TryGetCurrentInvitation(next)) {
        _busy = true;
        _shown = std::move(next);
        // A popup that is up shows the new invitation in place of the dismissed one.
        if (const auto context = Context.Lock())
            context->Open<IInviteFromTableController>();
        return;
    }
    // With no invitation left the popup closes. The state is noted first because this branch is
    // also reached when nothing was up, and then no rejection may be tracked.
    const bool wasShowing = _shown.has_value();
    CloseSelf();
    if (wasShowing)
        TrackAnswer("invite_reject");
    // This comes last because TrackAnswer reads _shown and tracks nothing once it is empty.
    _shown.reset();
}

void InviteFromTableController::OnAcceptPressed()
{
    if (!_shown)
        return;
    // The wait starts before the acceptance is sent. If JoinTimeout, 7 seconds, runs out, the
    // player is told that the table has closed; if the game starts, OnGameInitCompleted hides the
    // screen.
    if (_loading)
        _loading->ShowWithTimeout(JoinTimeout, Weak(this, [this] { ShowTableClosed(); }));
    if (_requests)
        _requests->SendAcceptTableInvitation(_shown->InviterUid);
    // The source uses the same two values as the class in TrackAnswer, so both have to change
    // together.
    if (_activeGame)
        _activeGame->SourceValue = IsInviterFriend() ? "friend_invite" : "room_invite";
    TrackAnswer("invite_accept");
}

// Runs when a game starts while the popup is loaded, without asking whether the invitation was
// accepted: once the player is in a game, the popup has to go either way.
void InviteFromTableController::OnGameInitCompleted()
{
    _joined = true;
    if (_loading)
        _loading->Hide();
    _gameInit.Clear();
    CloseSelf();
}

void InviteFromTableController::ShowTableClosed()
{
    if (!_popups) {
        CloseSelf();
        return;
    }
    // _busy and _shown are released only when the player confirms, so that no new invitation opens
    // beneath this message.
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("invited_to_table_error"))
                     .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check,
                                                      .ButtonAction = Weak(this,
                                                                           [this] {
                                                                               // The next invitation may come up.
                                                                               _busy = false;
                                                                               _shown.reset();
                                                                               CloseSelf();
                                                                           }),
                                                      .IsDisposableOnAction = true})
                     .WithOnTop()
                     .Build();
    _popups->CreateBasicPopup(std::move(popup), false);
}

void InviteFromTableController::OnClosePressed()
{
    // _busy has to fall first, or ShowNext would return at once and the popup would stay up.
    _busy = false;
    ShowNext();
}

void InviteFromTableController::CloseSelf()
{
    // The context is held weakly; once it is gone there is nothing to close and the call does
    // nothing.
    if (const auto context = Context.Lock())
        context->Close<IInviteFromTableController>();
}

bool InviteFromTableController::IsInviterFriend() const
{
    return _friends && _shown && _friends->IsMyFriend(_shown->InviterUid);
}

void InviteFromTableController::TrackAnswer(std::string phylum) const
{
    if (!_shown)
        return;
    const std::string roomName = _room ? _room->Name : "";
    // The attribute joins room name, cost and safe with colons. Without a room model the name is
    // empty and the text begins with a colon.
    Track("click", std::move(phylum), IsInviterFriend() ? "friend_invite" : "room_invite",
          std::to_string(_shown->InviterUid),
          Runtime::Format("{0}:{1}:{2}", roomName, _shown->GameCost, _shown->GameSafe));
}

void InviteFromTableController::Track(std::string counter, std::string phylum, std::string className,
                                      std::string family, std::string attribute) const
{
    if (!_track)
        return;
    // The optional services only fill in details: without them the kingdom or genus is empty and
    // the event is still sent.
    _track->Track({.Counter = std::move(counter),
                   .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : "",
                   .Phylum = std::move(phylum),
                   .Class = std::move(className),
                   .Family = std::move(family),
                   .Genus = _user ? _user->Genus() : "",
                   .Attribute = std::move(attribute)});
}

} // namespace Quadrel::Core
