/*
 * Closes match making: an error code cancels it in the tournament service, while a player list is
 * copied into uid and name pairs and handed over.
 */
#include "Core/Remote/Game/Response/VedozoMatchMakeResultCommand.h"

#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

VedozoMatchMakeResultCommand::VedozoMatchMakeResultCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoMatchMakeResultCommand::ExecuteCommand(VedozoMatchMakeResultResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok) {
        _vedozo->CancelMatchMake();
        return;
    }
    // Guards the dereference below; unlike an error code, this does not cancel match making.
    if (!reply.Players || reply.Players->empty()) {
        Logger::Warn("[VedozoMatchMakeResultCommand]::ExecuteCommand a match without players is ignored");
        return;
    }
    std::vector<std::pair<std::int64_t, std::string>> players;
    // An entry without a name is kept, with an empty string.
    for (const auto& player : *reply.Players)
        players.emplace_back(player.Uid, player.Name.value_or(""));
    _vedozo->FindOpponent(players);
}

} // namespace Quadrel::Core
