/*
 * Brings incoming friend requests to the player as a popup and passes the answer on. An arrival
 * event carries no request: it either fills the loaded view or asks the context to open the popup,
 * whose load ends in the same ShowNext, and ShowNext fetches the request from the friends manager.
 * _busy and _shown together mark a request on screen that still waits for its answer.
 */
#include "Core/Controller/Concrete/Friends/FriendRequestIncomingController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The subscription starts here and not with the view, because an arriving request is what opens
// the popup in the first place.
FriendRequestIncomingController::FriendRequestIncomingController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                                 Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _friends(serviceLocator->Get<IFriendsManager>()),
    _requests(serviceLocator->Get<IRequestService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _track(serviceLocator->Get<ITrackService>()), _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::FriendInComingPopup;
    if (_friends) {
        _incoming.Add(_friends->OnInComingFriendReceived(), this,
                      &FriendRequestIncomingController::OnInComingFriendReceived);
    }
}

FriendRequestIncomingController::~FriendRequestIncomingController() = default;

void FriendRequestIncomingController::Dispose()
{
    Unsubscribe();
    BaseController::Dispose();
}

// Reached from both the unload and the disposal, so it has to bear being called twice.
void FriendRequestIncomingController::Unsubscribe()
{
    _incoming.Clear();
}

Task<std::optional<ViewData>> FriendRequestIncomingController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IFriendRequestIncomingPopupView>(Core::ViewName::FriendInComingPopup);
    if (const auto view = As<IFriendRequestIncomingPopupView>(data.View.Lock()))
        view->SetListener(Handle<IFriendRequestIncomingListener>(this));
    co_return data;
}

void FriendRequestIncomingController::OnViewUnloadStarted()
{
    Unsubscribe();
}

void FriendRequestIncomingController::OnInComingFriendReceived()
{
    if (ViewLoaded())
        ShowNext();
    else if (const auto context = Context.Lock())
        context->Open<IFriendRequestIncomingController>();
}

void FriendRequestIncomingController::ShowNext()
{
    // While a request awaits its answer, later arrivals stop here and stay with the manager, so
    // the popup is not refilled under the player's finger.
    if (_busy || !_friends)
        return;
    FriendPtr request = _friends->GetIncomingLastFriendRequest();
    if (!request)
        return;
    Track("view", "", "");
    // Set before the Open below: should opening lead back into ShowNext, that call returns at the
    // top instead of fetching another request.
    _busy = true;
    _shown = std::move(request);
    if (const auto view = ViewAs<IFriendRequestIncomingPopupView>())
        view->FillView(_shown->Name, _shown->Chips, _shown->FacebookImageUrl);
    // A view can be loaded without being active; the filled popup then still has to be opened to
    // be seen.
    if (!IsActive())
        if (const auto context = Context.Lock())
            context->Open<IFriendRequestIncomingController>();
}

void FriendRequestIncomingController::OnButtonPressed(bool isAccepted)
{
    if (!_busy || !_shown)
        return;
    // Closing may release this controller, and members are still used afterwards, hence the pin.
    const auto pin = Self(this);
    // Emptying _shown at once makes a second press return at the guard, even though _busy is still
    // true during the close.
    const FriendPtr answered = std::exchange(_shown, nullptr);
    // The flag sent is the reverse of the choice. Accepting user 42 sends 42 with false and tracks
    // accept with family 42; rejecting sends true.
    if (_requests)
        _requests->SendRespondFriendRequest(answered->UserId, !isAccepted);
    if (const auto context = Context.Lock())
        context->Close<IFriendRequestIncomingController>();
    // Cleared only after the close, so a request that arrives while the popup is closing does not
    // get filled into it.
    _busy = false;
    Track("click", isAccepted ? "accept" : "reject", std::to_string(answered->UserId));
    // A request that came while this one was shown waits in the queue until another one arrives: the player is not
    // asked twice in a row.
}

void FriendRequestIncomingController::Track(std::string counter, std::string className, std::string family) const
{
    if (!_track)
        return;
    _track->Track({.Counter = std::move(counter),
                   .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : "",
                   .Phylum = "friend_request",
                   .Class = std::move(className),
                   .Family = std::move(family),
                   .Genus = _user ? _user->Genus() : ""});
}

} // namespace Quadrel::Core
