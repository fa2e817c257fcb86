#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableInvitationResponses.h"

namespace Quadrel::Core {

class CurrentRoomModel;
class IFacebookService;
class IFriendsManager;
class IInvitePlayersService;
class IVedozoService;
class InviteFromTableQueue;
class InviteTablePlayers;
class SettingsModel;
class VuredModel;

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

/// An invitation to a table, queued for the popup unless the user takes none now: switched off, in a timed-mode
/// or tournament lobby, or from a blocked player.
class InvitedToTableResponseCommand final : public AbstractResponseCommand<InvitedToTableResponse>
{
public:
    explicit InvitedToTableResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(InvitedToTableResponse& reply) override;

private:
    std::shared_ptr<IFacebookService> _pictures;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<InviteFromTableQueue> _queue;
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
