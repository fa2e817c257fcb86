#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableInvitationResponses.h"

namespace Quadrel::Core {

class CurrentRoomModel;
class IFacebookService;
class IFriendsManager;
class IInvitePlayersService;
class InviteTablePlayers;

/// The room members the user may invite: friends (invited from their own list) and players outside the stake's
/// range are left out.
class RoomInvitableUserListUpdateResponseCommand final
    : public AbstractResponseCommand<RoomInvitableUserListUpdateResponse>
{
public:
    explicit RoomInvitableUserListUpdateResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(RoomInvitableUserListUpdateResponse& reply) override;

private:
    std::shared_ptr<IInvitePlayersService> _eligibility;
    std::shared_ptr<InviteTablePlayers> _players;
    std::shared_ptr<IFacebookService> _pictures;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<CurrentRoomModel> _room;
};

} // namespace Quadrel::Core
