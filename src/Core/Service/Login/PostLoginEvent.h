#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class IFriendsManager;
class IRemoteLayer;
class IRequestService;
class IRoomsService;
class UserModel;

/// The last step of a sign-in: asks for what the lobby shows at once (friends, last week's winners when they are due,
/// tournament state, room cards, VIP and wheel data) in that order, and joins the room the player was on the way to.
/// It waits for the room cards, the join, the VIP and the wheel data, whatever their outcome, and never fails.
class PostLoginEvent final : public QueueableEvent<>
{
public:
    /// The lists of last week's winners.
    static inline const std::vector<std::string> LastWinnersTypes{"ARN", "CHIP", "SAFE"};

    struct Dependencies
    {
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IRequestService> Requests;
        std::shared_ptr<IRemoteLayer> RemoteLayer;
        std::shared_ptr<IRoomsService> Rooms;
        std::shared_ptr<CurrentRoomModel> CurrentRoom;
        std::shared_ptr<ActiveGameModel> ActiveGame;
        /// May be absent.
        std::shared_ptr<IFriendsManager> Friends;
        /// Fresh VIP data and wheel data; each may be empty. Awaited, whatever their outcome.
        std::function<Task<>()> FetchVipData;
        std::function<Task<>()> FetchWheelUserData;
        /// Runs once the awaited requests have ended, before the success: the VIP eligibility record. May be empty.
        std::function<void()> OnRequestsEnded;
        /// Whether last week's winners are due again (their stored expiry has passed); empty means always.
        std::function<bool()> LastWinnersDue;
    };

    explicit PostLoginEvent(Dependencies dependencies);

    void Execute() override;

private:
    void Finish();
    void AskLastWinners();

    Dependencies _d;
};

} // namespace Quadrel::Core
