#include "Core/Service/Login/PostLoginEvent.h"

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
    AskLastWinners();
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
    OnEventSucceeded();
}

void PostLoginEvent::AskLastWinners()
{
    if (_d.LastWinnersDue && !_d.LastWinnersDue())
        return;
    // The answer is read in every context, so it comes before the room cards' and the menu finds the lists there.
    _d.Requests->SendPreviousWeekLeaderboard(LastWinnersTypes);
}

} // namespace Quadrel::Core
