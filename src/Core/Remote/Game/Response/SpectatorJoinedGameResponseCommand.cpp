/*
 * Adds a newly arrived spectator to the table model and announces the arrival in the chat. The
 * picture is attached before the model is told, so listeners get a complete player.
 */
#include "Core/Remote/Game/Response/SpectatorJoinedGameResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

SpectatorJoinedGameResponseCommand::SpectatorJoinedGameResponseCommand(const ServiceLocatorPtr& locator) :
    TableEntryCommandBase(locator), _chat(OptionalService<GameChatMessages>(locator))
{}

void SpectatorJoinedGameResponseCommand::ExecuteCommand(SpectatorJoinedGameResponse& reply)
{
    if (!reply.Spectator)
        return;
    // Moves the spectator out of the reply, which must not be read for it afterwards; the chat
    // line takes the name from the shared object.
    const auto spectator = std::make_shared<TablePlayer>(std::move(*reply.Spectator));
    AttachPicture(*spectator);
    _game->OnPlayerJoinToGame(spectator);
    if (_chat)
        _chat->AddMessage(ChatMessageModel::CreateSystemMessage(
            Util::LocalizedFormat("spectator_joined_togame", spectator->UserName.value_or(""))));
}

} // namespace Quadrel::Core
