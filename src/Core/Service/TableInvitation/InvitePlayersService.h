#pragma once

#include "Core/Service/TableInvitation/IInvitePlayersService.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <memory>

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class IFriendsManager;
class IRequestService;
class ITimingManager;
class InviteTablePlayers;

/// Keeps the room's invitable players fresh while the invite screen is open, asking the game server every 3 s
/// between hands, and mirrors every friend list the friends manager publishes into the friends list.
class InvitePlayersService final : public IInvitePlayersService, public IDisposable
{
public:
    static constexpr TimeSpan RefreshInterval = TimeSpan::FromSeconds(3);
    static constexpr int RequestCount = 100;
    /// A candidate with this many stakes or more is too rich for the table, unless the room has no upper bound.
    static constexpr std::int64_t RichStakes = 50;

    struct Services
    {
        std::shared_ptr<CurrentRoomModel> Room;
        std::shared_ptr<ActiveGameModel> ActiveGame;
        std::shared_ptr<IFriendsManager> Friends;
        std::shared_ptr<InviteTablePlayers> Players;
        std::shared_ptr<IRequestService> Requests;
        std::shared_ptr<ITimingManager> Timing;
    };

    explicit InvitePlayersService(Services services);
    ~InvitePlayersService() override;

    bool IsOtherPlayerEligibleForInvitation(std::int64_t userChips, std::int64_t uid,
                                            std::int64_t maxChips) const override;
    void StartInvitableUserInterval(bool startWithInvoke) override;
    void CancelInvitableUserInterval() override;
    void Dispose() override;

    bool IsIntervalRunning() const { return _interval != nullptr; }

private:
    void RequestInvitableUsers();

    Services _s;
    std::shared_ptr<IDisposable> _interval;
    Runtime::Subscriptions _friendList;
};

} // namespace Quadrel::Core
