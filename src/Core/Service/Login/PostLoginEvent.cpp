#include "Core/Service/Login/PostLoginEvent.h"

#include "Core/Contexts/ITransitionManager.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Runtime/Async.h"

namespace Quadrel::Core {

namespace {

Task<> Run(const std::function<Task<>()>& fetch)
{
    if (!fetch)
        return Task<>::Completed();
    try {
        return fetch();
    } catch (const std::exception& error) {
        Logger::Error(std::string("[PostLoginEvent] A request failed to start: ") + error.what());
        return Task<>::Completed();
    }
}

} // namespace

PostLoginEvent::PostLoginEvent(Dependencies dependencies) : _d(std::move(dependencies)) {}

void PostLoginEvent::Execute()
{
    if (_d.Friends)
        _d.Friends->RequestFriendsList(true).Forget();
    _d.Requests->SendVedozoUserStatus();
    _d.Requests->SendVedozoAnnouncementStatistics();

    Task<> roomCards = _d.Rooms->RequestRoomCardInfo(true);
    roomCards.Callback([](const Task<>&) { Logger::Info("[PostLoginEvent]::RequestRoomCard success"); });
    Task<> vip = Run(_d.FetchVipData);
    vip.Callback([](const Task<>&) { Logger::Info("[PostLoginEvent]::GetVip success"); });
    Task<> wheel = Run(_d.FetchWheelUserData);
    Task<> join = Task<>::Completed();
    if (_d.CurrentRoom->PendingRoom && !_d.ActiveGame->AmIInTable())
        join = _d.Rooms->JoinRoom(_d.CurrentRoom->PendingRoom->Id);

    const auto self = Runtime::Self(this);
    Runtime::WhenAll({vip, roomCards, join, wheel}).Callback([self](const Task<>&) { self->Finish(); });
}

void PostLoginEvent::Finish()
{
    if (_d.OnRequestsEnded) {
        try {
            _d.OnRequestsEnded();
        } catch (const std::exception& error) {
            Logger::Error(std::string("[PostLoginEvent] The end of the requests could not be recorded: ") +
                          error.what());
        }
    }
    AskLastWinners();
    OnEventSucceeded();
}

void PostLoginEvent::AskLastWinners()
{
    if (_d.LastWinnersDue && !_d.LastWinnersDue())
        return;
    const auto transitions = _d.Transitions.Lock();
    if (_d.User->CurrentContext != ContextType::Login || !transitions) {
        _d.Requests->SendPreviousWeekLeaderboard(LastWinnersTypes);
        return;
    }
    // Holds this event until the menu is up, or the player is back at the login screen, or the app ends.
    const auto self = Runtime::Self(this);
    _transition = transitions->OnTransitionCompleted().Add(
        this, [self](ContextType previous, ContextType current) { self->OnTransitionCompleted(previous, current); });
}

void PostLoginEvent::OnTransitionCompleted(ContextType previous, ContextType current)
{
    if (current == ContextType::Game)
        return;
    if (const auto transitions = _d.Transitions.Lock())
        transitions->OnTransitionCompleted().Remove(std::exchange(_transition, {}));
    // Straight from the login screen the menu's first arrival asks for the lists itself and waits for them before
    // it offers anything; a second request here would only bring a second answer. After a restored table the
    // menu's arrival does not ask, so the request goes from here.
    if (current == ContextType::Menu && previous != ContextType::Login)
        _d.Requests->SendPreviousWeekLeaderboard(LastWinnersTypes);
}

} // namespace Quadrel::Core
