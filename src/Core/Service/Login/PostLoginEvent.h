#pragma once

#include "Core/Contexts/ContextType.h"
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
class ITransitionManager;
class UserModel;

/// The last step of a sign-in: asks for what the lobby shows at once (friends, tournament state, room cards, VIP and
/// wheel data, last week's winners) and joins the room the player was on the way to. It waits for the room cards,
/// the join, the VIP and the wheel data, whatever their outcome, and never fails.
///
/// Only the menu's message table reads the answer about last week's winners. A sign-in from the login screen leaves
/// that request to the menu's first arrival, or, after a restored table, sends it once the menu is up.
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
        /// Tells when the menu is up; absent, last week's winners are asked for at once. Held weakly: a sign-in that
        /// waits for the menu listens to the manager, which must not be kept alive by its own listener.
        Handle<ITransitionManager> Transitions;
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
    void OnTransitionCompleted(ContextType previous, ContextType current);

    Dependencies _d;
    Runtime::SubscriptionId _transition{};
};

} // namespace Quadrel::Core
