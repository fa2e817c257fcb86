/*
 * Turns a table invitation from the server into an entry of the invitation queue. The command
 * first asks the user's context, the settings and the two lobby services whether an invitation is
 * welcome now, then the friends manager whether the inviter is blocked. Only a reply that passes
 * these checks and carries a player list is copied, with pictures, into the queue.
 */
#include "Core/Remote/Game/Response/InvitedToTableResponseCommand.h"

#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/TableInvitation/InviteFromTableQueue.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

// The friends manager and the queue are required; the other services may be missing, and a missing
// one blocks no invitation.
InvitedToTableResponseCommand::InvitedToTableResponseCommand(const ServiceLocatorPtr& locator) :
    _pictures(OptionalService<IFacebookService>(locator)), _settings(OptionalService<SettingsModel>(locator)),
    _friends(RequireService<IFriendsManager>(locator, "the friends manager")),
    _queue(RequireService<InviteFromTableQueue>(locator, "the invitation queue")),
    _vured(OptionalService<VuredModel>(locator)), _vedozo(OptionalService<IVedozoService>(locator)),
    _user(OptionalService<UserModel>(locator))
{}

void InvitedToTableResponseCommand::ExecuteCommand(InvitedToTableResponse& reply)
{
    // Heard in every context, so that an invitation that comes while the sign-in brings up the lobby waits for it;
    // one that comes to a player at a table is not for the lobby that follows.
    const bool atTable = _user && _user->CurrentContext == ContextType::Game;
    // These refusals are silent: the invitation is dropped, not kept for later.
    if (reply.ErrorCode != ResultCode::Ok || atTable || (_settings && !_settings->IsInvitationActive) ||
        (_vured && _vured->IsActive) || (_vedozo && _vedozo->IsVedozoLobbyActive()))
        return;
    // The friends manager is asked with the id as text, while the reply holds a number.
    if (_friends->IsBlockedUser(std::to_string(reply.InviterUid))) {
        Logger::Info("Table Invitation prevented because user is blocked!");
        return;
    }
    // Only an absent list is dropped; a present but empty one is queued with no waiting players.
    if (!reply.Players) {
        Logger::Warn("[InvitedToTableResponseCommand]::ExecuteCommand an invitation without players is dropped");
        return;
    }
    InviteFromTableModel invitation{.InviterUid = reply.InviterUid,
                                    .GameCost = reply.GameCost,
                                    .GameSafe = reply.GameSafe,
                                    .MaxPlayerCount = reply.MaxPlayerCount,
                                    .IsPlus = reply.IsPlus};
    // Seats keep the reply's order, and a player without a name gets an empty one.
    for (const WaitingPlayer& player : *reply.Players)
        invitation.WaitingPlayers.push_back({.Uid = player.Uid,
                                             .Name = player.Name.value_or(""),
                                             .Chips = player.Chips,
                                             .Level = player.Level,
                                             .Image = SeatPictureUrl(_pictures.get(), player.Uid)});
    _queue->Add(std::move(invitation));
}

} // namespace Quadrel::Core
