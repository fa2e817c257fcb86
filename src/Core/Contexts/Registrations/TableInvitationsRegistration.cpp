/*
 * Registers what inviting players to a table needs: the models on their own, or the invitation
 * service together with the players model it works on.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/TableInvitation/InviteFromTableQueue.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/TableInvitation/InvitePlayersService.h"
#include "Core/Service/Timing/ITimingManager.h"

namespace Quadrel::Core::Registrations {

void RegisterTableInvitationModels(Locator& common)
{
    common.Add(New<InviteTablePlayers>());
    common.Add(New<InviteFromTableQueue>());
}

// The room, active game, friends, request and timing objects must already be registered, as they
// are looked up while the service is made.
void RegisterTableInvitations(const std::shared_ptr<Locator>& common)
{
    // Kept in a local so that the locator and the invitation service get the same object. With two
    // separate ones, a change made through the service wouldn't show in the model registered here.
    const auto invitePlayers = New<InviteTablePlayers>();
    common->Add(invitePlayers);
    common->Add<IInvitePlayersService>(
        New<InvitePlayersService>(InvitePlayersService::Services{.Room = common->Get<CurrentRoomModel>(),
                                                                 .ActiveGame = common->Get<ActiveGameModel>(),
                                                                 .Friends = common->Get<IFriendsManager>(),
                                                                 .Players = invitePlayers,
                                                                 .Requests = common->Get<IRequestService>(),
                                                                 .Timing = common->Get<ITimingManager>()}));
}

} // namespace Quadrel::Core::Registrations
