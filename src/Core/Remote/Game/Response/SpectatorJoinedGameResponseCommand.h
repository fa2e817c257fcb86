/*
 * Declares the handler for a spectator's arrival, which needs the table-entry services and the
 * chat.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

class GameChatMessages;

class SpectatorJoinedGameResponseCommand final : public AbstractResponseCommand<SpectatorJoinedGameResponse>,
                                                 TableEntryCommandBase
{
public:
    explicit SpectatorJoinedGameResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(SpectatorJoinedGameResponse& reply) override;

private:
    // Optional: null when the locator has no chat, and then the spectator is still added but no
    // line is written.
    std::shared_ptr<GameChatMessages> _chat;
};

} // namespace Quadrel::Core
